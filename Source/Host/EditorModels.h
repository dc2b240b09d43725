#pragma once
// The two editors built from the same code, one per model of the instrument: the program started for
// each and the plug-in module it hosts. Everything that tells them apart outside the plug-in is here;
// the rest of each name follows from these.
#include <string>

struct EditorModel {
    unsigned char pmid;       // the model byte: 1 Tolva, 9 Nerimo
    const char* programName;  // "Tolva Editor": the window's and every alert's title, the preferences
    const char* command;      // "tolva-editor": the program's file, desktop entry and icon
    const char* pluginName;   // "Tolva Plug-In Editor": the module's effect name
    const char* pluginFile;   // "TolvaPlugInEditor.so"
};

// The Tolva's (model byte 1) and the Nerimo's (model byte 9).
const EditorModel& TolvaEditorModel();
const EditorModel& NerimoEditorModel();
// The editor of a model byte; null for any other byte.
const EditorModel* FindEditorModel(unsigned pmid);

// The product string the program presents to its plug-in: the effect's name followed by "Host",
// which the plug-in takes as the standalone program.
std::string PluginHostProduct(const EditorModel& model);
// The start-up alert when the plug-in is nowhere to be found.
std::string PluginNotFoundText(const EditorModel& model);
// The file name of the single-instance lock the plug-in holds while it runs ("com.velk." and the
// module's name without ".so", then ".lock").
std::string PluginLockName(const EditorModel& model);
// The file name of the program's preferences record in the user's configuration folder.
std::string PreferencesFileName(const EditorModel& model);
