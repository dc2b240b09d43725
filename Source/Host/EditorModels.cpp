/*
 * Holds the two editor models in one fixed table and derives every per-model name from a model's
 * fields, so callers pass a model and never build these strings themselves.
 */
#include "Host/EditorModels.h"

namespace {

const EditorModel kModels[] = {
    {1, "Tolva Editor", "tolva-editor", "Tolva Plug-In Editor", "TolvaPlugInEditor.so"},
    {9, "Nerimo Editor", "nerimo-editor", "Nerimo Plug-In Editor", "NerimoPlugInEditor.so"},
};

}  // namespace

const EditorModel& TolvaEditorModel() {
    return kModels[0];
}

const EditorModel& NerimoEditorModel() {
    return kModels[1];
}

const EditorModel* FindEditorModel(unsigned pmid) {
    for (const EditorModel& model : kModels)
        if (model.pmid == pmid) return &model;
    return nullptr;
}

std::string PluginHostProduct(const EditorModel& model) {
    return std::string(model.pluginName) + "Host";
}

std::string PluginNotFoundText(const EditorModel& model) {
    return std::string(model.pluginName) + ".component not found";
}

// Erases from the last ".so" to the end, so "TolvaPlugInEditor.so" gives
// "com.velk.TolvaPlugInEditor.lock"; a file name without ".so" keeps its whole name.
std::string PluginLockName(const EditorModel& model) {
    std::string stem(model.pluginFile);
    const size_t dot = stem.rfind(".so");
    if (dot != std::string::npos) stem.erase(dot);
    return "com.velk." + stem + ".lock";
}

std::string PreferencesFileName(const EditorModel& model) {
    return std::string("Velk ") + model.programName + " Preferences";
}
