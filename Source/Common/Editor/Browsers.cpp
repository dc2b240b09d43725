// The pick-list browsers by type, as the window asks for them.
#include "Common/Editor/Browsers.h"

#include "Common/Editor/PickList.h"
#include "Common/Link/RemoteSynth.h"

const char* PickListBrowserName(int type) {
    switch (type) {
        case 0:
            return "LoadProgram";
        case 1:
        case 2:
        case 3:
        case 4:
            return "Load Effect";
        case 5:
            return "Load ArpeggioPattern";
        default:
            return "";
    }
}

CTabPageLayer* NewPickListBrowser(int type, QorX0::IRemoteSynth* synth, int section, int paramId) {
    if (!synth) return nullptr;
    const std::string name = PickListBrowserName(type);
    switch (type) {
        case 0:
            return new LoadProgramBrowser(synth, section, paramId, name);
        case 1:
            return new EffectBrowser(synth, section, paramId, name);
        case 2:
            return new MultisampleBrowser(synth, section, paramId, name);
        case 3:
            return new DrumSampleBrowser(synth, section, paramId, name);
        case 4:
            return new DrumKitBrowser(synth, section, paramId, name);
        case 5:
            return new ArpeggioPatternBrowser(synth, section, paramId, name);
        default:
            return nullptr;
    }
}

bool TransferFailed(QorX0::IRemoteSynth* synth, const char* after, std::string* why) {
    using QorX0::CommandFault;
    why->clear();
    if (synth == nullptr) return true;
    const QorX0::CommandOutcome outcome = synth->LastCommandOutcome();
    CommandFault fault = outcome.fault;
    // A cancel the user chose is no error; a command whose window closed under it is told by the link.
    if (fault == CommandFault::Cancelled || fault == CommandFault::Unwaited) return false;
    // The link's own word names what it could not send and when it goes: it says all.
    if (!outcome.told.empty()) {
        *why = outcome.told;
        return true;
    }
    if (fault == CommandFault::None) {
        // Nothing known of the transfer itself: the connection may still tell.
        bool online = false;
        const bool connected = synth->GetConnectionState(nullptr, nullptr, nullptr, nullptr, &online);
        fault = !connected ? CommandFault::NoInstrument
                : !online  ? CommandFault::NoAnswer
                           : CommandFault::None;
    }
    *why = QorX0::CommandFaultWords({fault, outcome.why, {}});
    // Nothing known of why, or nothing was written (no backup): nothing to say of the data.
    if (why->empty() || fault == CommandFault::NoBackup) return true;
    if (after != nullptr && *after != 0) *why += std::string("\n") + after;
    return true;
}
