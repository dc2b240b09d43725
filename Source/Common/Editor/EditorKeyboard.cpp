// The on-screen keyboard and wheels of the editor window, the MIDI they send, how incoming MIDI is
// shown on them and handed to the pages that watch notes, and All Sound Off.
#include <algorithm>
#include <array>
#include <cstdint>

#include "Common/Controls/ArtGeometry.h"
#include "Common/Controls/QnControlCreater.h"
#include "Common/Editor/BackgroundLayer.h"
#include "Common/Editor/BackgroundLayerParts.h"
#include "Common/Layers/TabControl.h"
#include "Hfc/Core/HfcCtrlKeyboard.h"
#include "Hfc/Core/HfcCtrlWheel.h"
#include "Hfc/Draw/HfcBmp.h"

namespace G = ArtGeometry;

namespace {

// The 14-bit pitch-bend range: 8192 is no bend and 16383 the top; MoveWheel splits a value into
// two 7-bit data bytes.
constexpr int kPitchCentre = 8192;
constexpr int kPitchMax = 16383;

// The keyboard's tables, made once from the art's geometry.
struct KeyboardTables {
    // One rectangle per white-key region, turned from the geometry's x, y, width and height into
    // left, top, right and bottom.
    std::array<tagHfcRect, G::kCtlWhiteKeys> sm_amKeyRect{};
    // Three entries per key, in the order first region, second region, bits, as CtlKeyRegions
    // gives them.
    std::array<int, G::kCtlKeyCount * 3> sm_amKeyPair{};
    // One byte per pixel of the keyboard art, holding the key under that pixel or kNoKey, so every
    // key index must fit in a byte.
    std::array<uint8_t, G::kCtlKeyboardWidth * G::kCtlKeyboardHeight> sm_aiKeyMap{};
    KeyboardTables() {
        for (int r = 0; r < G::kCtlWhiteKeys; ++r) {
            const G::Rect rect = G::CtlRegionRect(r);
            sm_amKeyRect[r] = {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
        }
        for (int key = 0; key < G::kCtlKeyCount; ++key) {
            const G::KeyRegions k = G::CtlKeyRegions(key);
            sm_amKeyPair[key * 3] = k.first;
            sm_amKeyPair[key * 3 + 1] = k.second;
            sm_amKeyPair[key * 3 + 2] = k.bits;
        }
        BuildKeyMap();
    }
    // Each key paints its own rectangle, the white keys first and the black keys over their top rows:
    // one pass over the pixels (looking the key up for each pixel cost a tenth of a second).
    void BuildKeyMap() {
        // Pixels that no key paints, such as the gaps below the black keys' rows, stay kNoKey and
        // hit nothing.
        sm_aiKeyMap.fill(static_cast<uint8_t>(CHfcCtrlKeyboard::kNoKey));
        auto paint = [this](int left, int width, int height, int key) {
            // The columns are clipped to the map, since a black key's rectangle can reach past the
            // art's left or right edge.
            const int from = std::max(0, left), to = std::min(G::kCtlKeyboardWidth, left + width);
            for (int y = 0; y < height; ++y)
                for (int x = from; x < to; ++x)
                    sm_aiKeyMap[y * G::kCtlKeyboardWidth + x] = static_cast<uint8_t>(key);
        };
        // Pass 0 paints the white keys and pass 1 the black keys, so the black keys overwrite the
        // top rows of the whites they sit between.
        for (int black = 0; black < 2; ++black) {
            // Counts the white keys seen so far. A black key is centred on the right edge of the
            // white before it: with the first key white, a following black key starts at
            // kCtlWhiteWidth - kCtlBlackWidth / 2. A black first key gets a negative left, which
            // the clip in paint absorbs.
            int white = -1;
            for (int key = 0; key < G::kCtlKeyCount; ++key) {
                const bool isBlack = G::IsBlackNote(G::kCtlLowestNote + key);
                if (!isBlack) ++white;
                if (isBlack != (black == 1)) continue;
                if (isBlack)
                    paint((white + 1) * G::kCtlWhiteWidth - G::kCtlBlackWidth / 2, G::kCtlBlackWidth,
                          G::kCtlBlackHeight, key);
                else
                    paint(white * G::kCtlWhiteWidth, G::kCtlWhiteWidth, G::kCtlKeyboardHeight, key);
            }
        }
    }
};
// Built on first use and kept for the program's life, so the keyboard control can hold pointers
// into these tables.
const KeyboardTables& Tables() {
    static const KeyboardTables tables;
    return tables;
}

// True for notes from kCtlLowestNote up to, but not including, kCtlLowestNote + kCtlKeyCount.
bool OnKeyboard(int note) {
    return note >= G::kCtlLowestNote && note < G::kCtlLowestNote + G::kCtlKeyCount;
}

}  // namespace

// Scales a wheel position in 0..maximum onto 0..16383, clamping first: 0 gives 0 and maximum gives
// 16383. A maximum of 0 or less returns the centre rather than dividing by zero.
int BackgroundLayer::PitchWheelToBend(int value, int maximum) {
    if (maximum <= 0) return kPitchCentre;
    // The wheel at rest is the instrument's centre exactly, so nothing stays detuned after a touch.
    if (value == kPitchWheelRest && maximum == kWheelMax) return kPitchCentre;
    return std::clamp(value, 0, maximum) * kPitchMax / maximum;
}

// The inverse scaling. An incoming centred bend sets the wheel exactly at its rest position, not
// at a rounded neighbour.
int BackgroundLayer::BendToPitchWheel(int bend, int maximum) {
    if (bend == kPitchCentre && maximum == kWheelMax) return kPitchWheelRest;
    return maximum * std::clamp(bend, 0, kPitchMax) / kPitchMax;
}

// The keyboard is made only if its bitmap loads. Both wheels share one bitmap, so neither is made
// without it.
void BackgroundLayer::CreateKeyboardAndWheels() {
    const KeyboardTables& t = Tables();
    tagHfcCtrlKeyboardParam keys;
    keys.x = G::kCtlKeyboardX;
    keys.y = G::kCtlKeyboardY;
    keys.bitmap = QnControlCreater::LoadImage("ControllerKeyboard");
    keys.keys = G::kCtlKeyCount;
    keys.regions = G::kCtlWhiteKeys;
    keys.regionRects = t.sm_amKeyRect.data();
    keys.keyTable = t.sm_amKeyPair.data();
    keys.hitMap = t.sm_aiKeyMap.data();
    keys.lowestNote = G::kCtlLowestNote;
    if (keys.bitmap != nullptr) {
        m_pKeyboard = QnControlCreater::CreateOrNone<CHfcCtrlKeyboard>(
            [&](CHfcCtrlKeyboard& c) { return c.Create(&keys, kIdKeyboard, 0); });
        AddPanelControl(m_pKeyboard);
    }
    CHfcBmp* wheel = QnControlCreater::LoadImage("ControllerWheel");
    if (wheel == nullptr) return;
    struct WheelPlace {
        int x, y, rest;
        bool springs;
    };
    // Sub 0 is the pitch wheel, which springs back to kPitchWheelRest; sub 1 is the modulation
    // wheel, which rests at 0 and stays where it is left.
    static constexpr WheelPlace sm_amWheelParam[2] = {{91, 539, kPitchWheelRest, true}, {112, 539, 0, false}};
    for (int sub = 0; sub < 2; ++sub) {
        tagHfcCtrlWheelParam param;
        param.x = sm_amWheelParam[sub].x;
        param.y = sm_amWheelParam[sub].y;
        param.bitmap = wheel;
        param.background = m_pBackground;
        param.backgroundX = param.x;
        param.backgroundY = param.y;
        param.frames = G::kWheelFrames;
        param.minimum = 0;
        param.maximum = kWheelMax;
        // A drag of the wheel's own height sweeps its whole range, as a wheel under the hand does;
        // a hand never starts on the very edge, so seven eighths of it suffice (Shift steps one unit
        // a pixel).
        const int travel = std::max(1, wheel->GetHeight() / std::max(1, G::kWheelFrames) * 7 / 8);
        param.step = (kWheelMax + travel - 1) / travel;
        param.restValue = sm_amWheelParam[sub].rest;
        param.returnsToRest = sm_amWheelParam[sub].springs ? 1 : 0;
        CHfcCtrlWheel* control = QnControlCreater::CreateOrNone<CHfcCtrlWheel>(
            [&](CHfcCtrlWheel& c) { return c.Create(&param, kIdWheel, sub); });
        if (control == nullptr) continue;
        // Each wheel starts at its rest position.
        control->SetIntValue(sm_amWheelParam[sub].rest, false);
        AddPanelControl(control);
        (sub == 0 ? m_pPitchWheel : m_pModWheel) = control;
    }
}

// Collects the layer and, for a tab page, each page of its sub tab control, wherever they
// implement IMIDIReceiver. A receiver already in the list is skipped, so it hears each message
// once.
void BackgroundLayer::RegistLayerAsMIDIReceiver(QnSynthLayer* layer, bool) {
    auto add = [this](CHfcWindowLayer* l) {
        auto* receiver = dynamic_cast<IMIDIReceiver*>(l);
        if (receiver != nullptr &&
            std::find(m_receivers.begin(), m_receivers.end(), receiver) == m_receivers.end())
            m_receivers.push_back(receiver);
    };
    if (layer == nullptr) return;
    add(layer);
    if (auto* page = dynamic_cast<CTabPageLayer*>(layer)) {
        if (CTabControl* sub = page->GetSubTabControl()) {
            for (int i = 0; i < sub->GetTabPageCount(); ++i) add(sub->GetTabPageLayer(i));
        }
    }
}

// Returns a channel from 0 to 15, falling back to 0 when there is no synth or no section. In multi
// mode, track 2 gives pid 2 * 256 + 260 = 772.
int BackgroundLayer::GetPlayChannel() {
    QorX0::IRemoteSynth* synth = GetSynth();
    if (synth == nullptr) return 0;
    switch (synth->GetSoundMode()) {
        case QorX0::kModeCombiPlay:
        case QorX0::kModeProgPlay:
            return synth->GetGlobalChannel() & 0x0F;
        case QorX0::kModeMulti: {
            QorX0::ISoundSection* multi = synth->GetEditBuffer(QorX0::kModeMulti);
            if (multi == nullptr) return 0;
            const int track = multi->GetParamI(0xFF16);
            const int pid = track * 256 + 260;
            QorX0::ISection* holder = nullptr;
            if (!multi->FindSectionByPID(pid, &holder) || holder == nullptr) return 0;
            return holder->GetParamI(pid) & 0x0F;
        }
        default:
            return 0;
    }
}

void BackgroundLayer::SendMidi(unsigned char status, unsigned char data1, unsigned char data2) {
    const unsigned char bytes[3] = {status, data1, data2};
    if (QorX0::IRemoteSynth* synth = GetSynth()) synth->MIDIOut(bytes, 3);
}

// When standalone, the message goes straight to the instrument and, with echo, is shown at once
// through OnMidiIn.
void BackgroundLayer::SendPlayed(unsigned char status, unsigned char data1, unsigned char data2, bool echo) {
    if (EditorParts::IsStandalone(m_pEffect)) {
        SendMidi(status, data1, data2);
        if (echo) OnMidiIn(status, data1, data2);
    } else {
        // Passed on with the host's MIDI, in order with the notes, and shown when it is played.
        EditorParts::MidiInFromGUI(m_pEffect, status, data1, data2);
    }
}

// A negative value is a press and a non-negative one a release; the low 7 bits are the note. Each
// note keeps the channel it was pressed on, with -1 meaning not held, so the release reaches that
// channel even if the play channel changed meanwhile. Both press and release use velocity 64.
void BackgroundLayer::PlayKey(int value) {
    const bool down = value < 0;
    const unsigned char note = static_cast<unsigned char>(value & 0x7F);
    int channel = GetPlayChannel() & 0x0F;
    if (down) {
        m_heldKeyChannel[note] = static_cast<signed char>(channel);
    } else if (m_heldKeyChannel[note] >= 0) {
        channel = m_heldKeyChannel[note];
        m_heldKeyChannel[note] = -1;
    }
    const unsigned char status = static_cast<unsigned char>((down ? 0x90 : 0x80) | channel);
    SendPlayed(status, note, 64, true);
}

// The pitch wheel keeps the channel it bent on until it returns to 8192, so the return to centre
// reaches the channel that was bent. A centred bend sends data1 0 and data2 64. The mod wheel
// sends controller 1, scaled to 0..127.
void BackgroundLayer::MoveWheel(int sub, int value) {
    int channel = GetPlayChannel() & 0x0F;
    unsigned char status = 0, data1 = 0, data2 = 0;
    if (sub == 0) {
        const int w = PitchWheelToBend(value, kWheelMax);
        if (m_bendChannel >= 0) channel = m_bendChannel;
        m_bendChannel = w == kPitchCentre ? -1 : channel;
        status = static_cast<unsigned char>(0xE0 | channel);
        data1 = static_cast<unsigned char>(w & 0x7F);
        data2 = static_cast<unsigned char>((w >> 7) & 0x7F);
    } else {
        status = static_cast<unsigned char>(0xB0 | channel);
        data1 = 1;
        data2 = static_cast<unsigned char>(std::clamp(value, 0, kWheelMax) * 127 / kWheelMax);
    }
    SendPlayed(status, data1, data2, false);
    // Loops over a copy, so a receiver that changes m_receivers during its call does not break the
    // loop.
    for (IMIDIReceiver* receiver : std::vector<IMIDIReceiver*>(m_receivers))
        receiver->OnMidiIn(status, data1, data2);
}

// Moves the keyboard and wheels to match incoming MIDI. A pressed key is marked with the top bit
// set, the same negative-means-down rule PlayKey reads. Only note-ons reach the receivers here.
void BackgroundLayer::OnMidiIn(unsigned char status, unsigned char data1, unsigned char data2) {
    switch (status & 0xF0) {
        case 0x90:
            if (data2 != 0) {
                // Notes from the wire beyond the keyboard's keys are not drawn; the pages still hear them.
                if (m_pKeyboard != nullptr && OnKeyboard(data1))
                    m_pKeyboard->SetIntValue(static_cast<int>(data1 | 0x80000000u), true);
                for (IMIDIReceiver* receiver : std::vector<IMIDIReceiver*>(m_receivers))
                    receiver->OnMidiIn(status, data1, data2);
                break;
            }
            // A note-on with velocity 0 counts as a note-off, as MIDI defines it.
            [[fallthrough]];
        case 0x80:
            if (m_pKeyboard != nullptr && OnKeyboard(data1)) m_pKeyboard->SetIntValue(data1, true);
            break;
        case 0xE0:
            // The bend is rebuilt from data1 as the low 7 bits and data2 as the high 7.
            if (m_pPitchWheel != nullptr)
                m_pPitchWheel->SetIntValue(BendToPitchWheel((data1 & 0x7F) | (data2 & 0x7F) << 7, kWheelMax),
                                           true);
            break;
        case 0xB0:
            if (data1 == 1 && m_pModWheel != nullptr)
                m_pModWheel->SetIntValue((data2 & 0x7F) * kWheelMax / 127, true);
            break;
        default:
            break;
    }
}

// Sends controllers 120 (All Sound Off) and 123 (All Notes Off) to the instrument on all 16
// channels. It then passes a channel-1 note-off for each of the 128 notes through MidiInFromGUI.
void BackgroundLayer::AllSoundOff() {
    for (int channel = 0; channel < 16; ++channel) {
        SendMidi(static_cast<unsigned char>(0xB0 | channel), 120, 0);
        SendMidi(static_cast<unsigned char>(0xB0 | channel), 123, 0);
    }
    for (int note = 0; note < 128; ++note)
        EditorParts::MidiInFromGUI(m_pEffect, 0x80, static_cast<unsigned char>(note), 0);
}
