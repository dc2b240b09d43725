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
    if (fault == CommandFault::Cancelled) return false;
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
    switch (fault) {
        case CommandFault::NoInstrument:
            *why = "No instrument is connected.";
            break;
        case CommandFault::NoAnswer:
            *why = "The instrument did not answer.";
            break;
        case CommandFault::Refused:
            *why = "The instrument refused it: " + outcome.why + ".";
            break;
        case CommandFault::CutShort:
            *why = "It was cut short: " + outcome.why + ".";
            break;
        case CommandFault::NoBackup:
            // Nothing was written: there is nothing to say of the data.
            *why = "Nothing was received whole from the instrument yet: there is no backup to restore.";
            return true;
        default:
            return true;
    }
    if (after != nullptr && *after != 0) *why += std::string("\n") + after;
    return true;
}
