#pragma once
// The plug-in's headless editor, but its open succeeds as a window's would: a host's editor open and
// close without a display (what the link keeps for the user is shown once the editor is open).
#include "Common/Plugin/PluginEditor.h"

namespace TestEditor {

class OpeningEditor : public CHeadlessVstEditor {
public:
    using CHeadlessVstEditor::CHeadlessVstEditor;
    bool open(void* window) override {
        AEffEditor::open(window);
        return true;
    }
};

// The headless hooks with the opening editor; set them before the effect is made.
inline const PluginEditorHooks& OpeningEditorHooks() {
    static const PluginEditorHooks hooks = [] {
        PluginEditorHooks h = GetHeadlessPluginEditorHooks();
        h.createEditor = [](QorVst* effect, QorX0::IRemoteSynth*) -> QorVstEditorBase* {
            return new OpeningEditor(effect);
        };
        return h;
    }();
    return hooks;
}

}  // namespace TestEditor
