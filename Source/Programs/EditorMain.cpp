// tolva-editor and nerimo-editor: the standalone program, built once per model from this file (the
// build names the model byte).
#include "App/EditorProgram.h"
#include "Host/EditorModels.h"
#include "Host/HostSupport.h"

#ifndef TOLVA_PROGRAM_MODEL
#error "the build names the model the program edits"
#endif

// From libX11 (its header's macros clash with the toolkit's names).
extern "C" int XInitThreads(void);

namespace {

const EditorModel& Model() {
    const EditorModel* model = FindEditorModel(TOLVA_PROGRAM_MODEL);
    static_assert(TOLVA_PROGRAM_MODEL == 1 || TOLVA_PROGRAM_MODEL == 9, "a model byte: 1 Tolva, 9 Nerimo");
    return *model;
}

int Body(void*) {
    CEditorProgram program(EditorProgramOptions::FromEnvironment(Model()));
    const int status = program.Start();
    if (status != 0) return status;
    return program.Run();
}

}  // namespace

int main() {
    // Two threads of this process talk to X, each on its own connection: ours and the plug-in's.
    XInitThreads();
    return ZbrRunMain(Model().command, &Body, nullptr);
}
