// Host MIDI in, its timing, bank and program handling, and the instrument's MIDI shown in the editor.
#include <cmath>
#include <cstring>

#include "Common/Plugin/QorVst.h"
#include "Linux/MidiIO/MidiFifo.h"
#include "Linux/MidiIO/MidiIO.h"
#include "Linux/SysTick.h"

namespace {
// Masks a data byte to seven bits before it is queued, so 0x85 arrives as 0x05.
constexpr unsigned char kData = 0x7F;  // data bytes never carry bit 7 past the rings
// The multi edit buffer's current track index is read under this id.
constexpr int kMultiCurrentTrackPid = 0xFF16;
// The base id of a track's channel parameter. Each track is offset by 256, so track 2 gives 2 *
// 256 + 0x104 = 0x304.
constexpr int kTrackChannelPid = 0x104;
}  // namespace

void QorVst::setSampleRate(float rate) {
    // A rate the time stamps cannot use keeps the one before.
    if (std::isfinite(rate) && rate > 0.0f) AudioEffectX::setSampleRate(rate);
}

// Bypass only stops new MIDI at the entry points. Events already in the rings are still drained
// and forwarded by process.
bool QorVst::setBypass(bool onOff) {
    m_bypass.store(onOff);
    return false;
}

void QorVst::resume() {
    // Editor events queued while suspended go out first, stamped with the current time, before
    // host events arrive again.
    FlushEditorRing();
    wantEvents(1);
    StartConnection(true);
}

void QorVst::FlushEditorRing() {
    if (m_editorRing == nullptr || m_synth == nullptr) return;
    // GetSysTick milliseconds times 1000 give microseconds. The factor is microseconds per sample
    // frame, about 20.83 at 48000 Hz. setSampleRate keeps the rate finite and positive, so the
    // division is defined.
    DrainEditorRing(static_cast<uint64_t>(GetSysTick()) * 1000u, 1000000.0f / sampleRate);
}

// Only short MIDI events are taken; other event types are skipped. Each event's sample offset goes
// into the host ring with it, and a negative offset becomes 0.
VstInt32 QorVst::processEvents(VstEvents* events) {
    if (events == nullptr || events->numEvents <= 0) return 1;
    for (VstInt32 i = 0; i < events->numEvents; ++i) {
        const VstEvent* event = events->events[i];
        if (event == nullptr || event->type != kVstMidiType) continue;
        const auto* midi = reinterpret_cast<const VstMidiEvent*>(event);
        MidiInFromMaster(static_cast<unsigned char>(midi->midiData[0]),
                         static_cast<unsigned char>(midi->midiData[1]),
                         static_cast<unsigned char>(midi->midiData[2]),
                         midi->deltaFrames > 0 ? static_cast<unsigned>(midi->deltaFrames) : 0u);
    }
    return 1;
}

void QorVst::MidiInFromMaster(unsigned char status, unsigned char data1, unsigned char data2,
                              unsigned int deltaFrames) {
    if (m_bypass.load(std::memory_order_relaxed) || m_hostRing == nullptr) return;
    // An offset past any block is a host's negative one seen unsigned: it belongs at the block's start.
    if (deltaFrames > 0x7FFFFFFFu) deltaFrames = 0;
    m_hostRing->Push(status, data1 & kData, data2 & kData, deltaFrames);
}

void QorVst::MidiInFromGUI(unsigned char status, unsigned char data1, unsigned char data2) {
    if (m_bypass.load(std::memory_order_relaxed) || m_editorRing == nullptr) return;
    // Editor events carry offset 0, so they are sent at the time base of the block that drains
    // them.
    m_editorRing->Push(status, data1 & kData, data2 & kData, 0);
}

// Only MIDI is handled here. The host ring is drained before the editor ring, so host events of a
// block are sent before the editor's.
void QorVst::process(float**, float**, VstInt32) {
    if (m_hostRing == nullptr || m_synth == nullptr) return;
    m_blockBase = static_cast<uint64_t>(GetSysTick()) * 1000u;
    const float factor = 1000000.0f / sampleRate;
    DrainHostRing(m_blockBase, factor);
    DrainEditorRing(m_blockBase, factor);
}

void QorVst::processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) {
    process(inputs, outputs, sampleFrames);
    if (outputs == nullptr || sampleFrames <= 0) return;
    // The plug-in makes no sound: the first two output buffers are written as silence after the
    // MIDI is handled.
    for (int channel = 0; channel < 2; ++channel)
        if (outputs[channel] != nullptr)
            std::memset(outputs[channel], 0, sizeof(float) * static_cast<size_t>(sampleFrames));
}

// The frame offset times the factor gives microseconds past the block base. For example, 480
// frames at 48000 Hz is 10000 µs, so the message is stamped 10 ms after base. MidiShortLength
// chooses how many of the three bytes are sent. The same message is echoed to the editor while it
// is up.
void QorVst::Forward(const tagMidiData& entry, uint64_t base, float factor) {
    const unsigned length = MidiShortLength(entry.status);
    const auto offset = static_cast<int64_t>(static_cast<float>(entry.time) * factor);
    const unsigned char message[3] = {entry.status, entry.data1, entry.data2};
    m_synth->RTMIDIOut(static_cast<long long>(base + static_cast<uint64_t>(offset)), message, length);
    if (editor != nullptr && m_editorUp)
        static_cast<QorVstEditorBase*>(editor)->MidiIn(entry.status, entry.data1, entry.data2);
}

// m_notes has rows 0 to 16. A note-on with velocity above 0 adds one; a note-off, or a note-on
// with velocity 0, takes one away.
void QorVst::CountNote(int row, unsigned char status, unsigned char key, unsigned char velocity) {
    if (row < 0 || row > 16 || key > 127) return;
    const unsigned kind = status & 0xF0;
    if (kind == 0x90 && velocity > 0)
        m_notes[row][key].fetch_add(1, std::memory_order_relaxed);
    else if (kind == 0x80 || kind == 0x90)
        m_notes[row][key].fetch_sub(1, std::memory_order_relaxed);
}

// Velocity and time are ignored. These share the counters that CountNote updates.
void QorVst::NoteOn(int channel, int key, int, unsigned int) {
    if (channel < 0 || channel > 16 || key < 0 || key > 127) return;
    m_notes[channel][key].fetch_add(1, std::memory_order_relaxed);
}

void QorVst::NoteOff(int channel, int key, unsigned int) {
    if (channel < 0 || channel > 16 || key < 0 || key > 127) return;
    m_notes[channel][key].fetch_sub(1, std::memory_order_relaxed);
}

// Bit r of the mask selects row r. For example, mask 0x3 adds rows 0 and 1, and bit 16 selects row
// 16.
int QorVst::GetNoteInfo(int key, unsigned int channelMask) {
    if (key < 0 || key > 127) return 0;
    int sum = 0;
    for (int row = 0; row < 17; ++row)
        if (channelMask & (1u << row)) sum += m_notes[row][key].load(std::memory_order_relaxed);
    return sum;
}

int QorVst::BankForGlobalChannel(unsigned char msb, unsigned char lsb) {
    // A byte of 255 means that half of the bank select never came, so the current bank stays.
    if (msb == 255 || lsb == 255) return m_synth->GetCurSound().bank;
    const bool nerimo = m_model == 9;
    switch (m_synth->GetMode()) {
        case 0:
        case 1:
            // In modes 0 and 1, LSB 8 is skipped: LSB 7 gives bank 7, and LSB 9 gives bank 8.
            return lsb < 8 ? lsb : lsb - 1;
        case 2:
        case 3:
            if (msb == 120) return nerimo ? 6 : 5;
            if (msb == 121) return nerimo ? 5 : 4;
            // The plain bank MSB is 63 with GM mapping on and 0 with it off. Any other MSB falls
            // back to bank 0.
            if (msb == (m_synth->GetGMMapping() ? 63 : 0)) return lsb;
            return 0;
        default:
            return 0;
    }
}

// Returns -1 for an MSB it does not map, or for an LSB of 128 or more, such as 255 when no LSB
// came. The caller sends -1 as 0xFF.
int QorVst::BankForTimbre(unsigned char msb, unsigned char lsb) {
    const bool nerimo = m_model == 9;
    int bank;
    if (msb == 120)
        bank = nerimo ? 6 : 5;
    else if (msb == 121)
        bank = nerimo ? 5 : 4;
    else if (msb == (m_synth->GetGMMapping() ? 63 : 0))
        bank = lsb;
    else
        return -1;
    return bank >= 128 ? -1 : bank;
}

// A sound change runs exclusive sessions: never on the audio thread. The host ring waits for it (a
// bounded time) so that the notes after it are sent after it.
void QorVst::PostSoundChange(long event, long argument) {
    if (m_dispatcher == nullptr) return;
    // The time and the pending count are set before posting, so a DrainHostRing already running
    // holds back from its next block on.
    m_soundChangePostedAt.store(GetSysTick(), std::memory_order_relaxed);
    m_soundChangesPending.fetch_add(1);
    // The load counts are ORed into the argument. This lets the main thread tell whether a chunk
    // or preset loaded after the post, as ReloadPresetAfter compares.
    argument |= ChunkCountBits() | PresetCountBits();
    m_dispatcher->NotifyEvent(this, event, argument, true);
}

void QorVst::DrainHostRing(uint64_t base, float factor) {
    // The whole ring waits while a change is pending, but only for up to kSoundChangeWaitMs since
    // the last post; after that it drains anyway.
    if (m_soundChangesPending.load() > 0 &&
        GetSysTick() - m_soundChangePostedAt.load(std::memory_order_relaxed) < kSoundChangeWaitMs)
        return;
    // The count is taken once, so events pushed during the drain wait for the next block.
    const int count = m_hostRing->Count();
    for (int i = 0; i < count; ++i) {
        tagMidiData e;
        if (!m_hostRing->Pop(&e)) break;
        const int channel = e.status & 0x0F;
        const unsigned kind = e.status & 0xF0;
        if (kind == 0x80 || kind == 0x90) {
            CountNote(channel, e.status, e.data1, e.data2);
        } else if (kind == 0xB0) {
            // In multi mode, bank select is stored for every timbre on this channel, and the
            // controller is still forwarded. On the global channel it is stored, not forwarded,
            // and the drain stops.
            if (m_synth->GetMode() == QorX0::kModeMulti) {
                for (int t = 0; t < 16; ++t) {
                    if (m_synth->GetCurTimbreMIDICh(QorX0::kModeMulti, t) != channel) continue;
                    if (e.data1 == 0) m_bankMSB[t].store(e.data2, std::memory_order_relaxed);
                    if (e.data1 == 32) m_bankLSB[t].store(e.data2, std::memory_order_relaxed);
                }
            } else if (channel == m_synth->GetGlobalChannel() && (e.data1 == 0 || e.data1 == 32)) {
                (e.data1 == 0 ? m_bankMSB[0] : m_bankLSB[0]).store(e.data2, std::memory_order_relaxed);
                return;  // the rest waits for the next block
            }
        } else if (kind == 0xC0) {
            if (m_synth->GetMode() == QorX0::kModeMulti) {
                for (int t = 0; t < 16; ++t) {
                    if (m_synth->GetCurTimbreMIDICh(QorX0::kModeMulti, t) != channel) continue;
                    // Each timbre on the channel gets its own change. For example, timbre 3, bank
                    // 5 and program 10 pack to 0x3050A. The program change is also forwarded.
                    const int bank = BankForTimbre(m_bankMSB[t].load(std::memory_order_relaxed),
                                                   m_bankLSB[t].load(std::memory_order_relaxed));
                    PostSoundChange(kEventPutTimbreSound,
                                    (t << 16) | ((bank < 0 ? 0xFF : bank) << 8) | e.data1);
                }
            } else if (channel == m_synth->GetGlobalChannel()) {
                const int bank = BankForGlobalChannel(m_bankMSB[0].load(std::memory_order_relaxed),
                                                      m_bankLSB[0].load(std::memory_order_relaxed));
                // Stopping here keeps the notes after the program change in the ring until the
                // change posted here is made, or until the wait expires.
                PostSoundChange(kEventPutCurSound, ((bank & 0xFF) << 8) | e.data1);
                return;
            }
        }
        Forward(e, base, factor);
    }
}

// Editor events get no bank or program handling and never wait for a sound change.
void QorVst::DrainEditorRing(uint64_t base, float factor) {
    const int count = m_editorRing->Count();
    for (int i = 0; i < count; ++i) {
        tagMidiData e;
        if (!m_editorRing->Pop(&e)) break;
        const unsigned kind = e.status & 0xF0;
        if (kind == 0x80 || kind == 0x90) CountNote(e.status & 0x0F, e.status, e.data1, e.data2);
        Forward(e, base, factor);
    }
}

void QorVst::OnRTMIDIIn(long long, const void* data, unsigned length) {
    if (m_bypass.load(std::memory_order_relaxed) || m_synth == nullptr || data == nullptr || length == 0)
        return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const unsigned char status = bytes[0];
    // Missing data bytes count as 0. The status byte is taken unmasked.
    const unsigned char data1 = length > 1 ? bytes[1] & kData : 0;
    const unsigned char data2 = length > 2 ? bytes[2] & kData : 0;

    int row = 0;
    // The row counted is the global channel in sound modes 0 and 2, and the current multi track's
    // channel in mode 4. Otherwise it is row 0.
    switch (m_synth->GetSoundMode()) {
        case 0:
        case 2:
            row = m_synth->GetGlobalChannel();
            break;
        case 4:
            if (QorX0::ISoundSection* multi = m_synth->GetEditBuffer(QorX0::kModeMulti)) {
                const int track = multi->GetParamI(kMultiCurrentTrackPid);
                const int pid = track * 256 + kTrackChannelPid;
                QorX0::ISection* sub = nullptr;
                // The track's channel is read only when the track index is between 0 and 15 and
                // its section is found; otherwise row stays 0.
                if (track >= 0 && track < 16 && multi->FindSectionByPID(pid, &sub) && sub != nullptr)
                    row = sub->GetParamI(pid);
            }
            break;
        default:
            break;
    }

    QorX0::MODEANDSTATE state{};
    // The instrument's MIDI is counted and shown only when the connection state can be read and
    // local control is on.
    if (!m_synth->GetConnectionState(nullptr, nullptr, nullptr, &state, nullptr)) return;
    if (!state.LocalControl()) return;
    if ((status & 0xF0) == 0x80 || (status & 0xF0) == 0x90) CountNote(row, status, data1, data2);
    if (editor != nullptr && m_editorUp) static_cast<QorVstEditorBase*>(editor)->MidiIn(status, data1, data2);
}
