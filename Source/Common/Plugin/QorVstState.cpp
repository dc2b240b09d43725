// What the host sees of the plug-in's state: chunks, programs, automation parameters, names.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <istream>
#include <mutex>
#include <ostream>
#include <streambuf>

#include "Common/HostInterface.h"
#include "Common/Link/OwedRecords.h"
#include "Common/Model/Converters.h"
#include "Common/Plugin/Parameter.h"
#include "Common/Plugin/QorVst.h"
#include "Linux/Trace.h"

namespace {

// Reads a byte range in place.
class BytesInBuf : public std::streambuf {
public:
    BytesInBuf(const char* data, size_t size) {
        char* p = const_cast<char*>(data);
        setg(p, p, p + size);
    }

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        off_type base = dir == std::ios_base::beg   ? 0
                        : dir == std::ios_base::cur ? gptr() - eback()
                                                    : egptr() - eback();
        return seekpos(pos_type(base + off), std::ios_base::in);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
        const off_type p = pos;
        if (p < 0 || p > egptr() - eback()) return pos_type(off_type(-1));
        setg(eback(), eback() + p, egptr());
        return pos;
    }

private:
};

// Copies at most max characters and a terminator.
void CopyCut(char* dst, const std::string& text, size_t max) {
    const size_t n = text.size() < max ? text.size() : max;
    std::memcpy(dst, text.data(), n);
    dst[n] = 0;
}

// Program names go into 24-byte buffers (some hosts allocate exactly that): the text and its
// terminator fit. Parameter texts are 8 characters, as the realtime-control rows name them, and a
// terminator.
constexpr size_t kProgramNameChars = kVstMaxProgNameLen - 1;
constexpr size_t kParamTextChars = kVstMaxParamStrLen;

// The record of the private value/text conversions.
struct VendorValueText {
    float value;
    int32_t maxLength;
    char text[1];
};

}  // namespace

// ---- chunks

bool QorVst::SaveChunk(bool isPreset, std::string* out, QorX0::IRemoteSynth::SaveSource* since, bool* same) {
    QorX0::FTYPE kind = QorX0::FTYPE_VSTBANK;
    if (isPreset) {
        switch (m_synth != nullptr ? m_synth->GetSoundMode() : 255) {
            case QorX0::kModeProgPlay:
                kind = QorX0::FTYPE_VSTPROG;
                break;
            case QorX0::kModeCombiPlay:
                kind = QorX0::FTYPE_VSTCOMBI;
                break;
            case QorX0::kModeMulti:
                kind = QorX0::FTYPE_VSTMULTI;
                break;
            default:
                // No sound mode yet (no instrument has answered): the synthesizer hands back the
                // state the host gave it, or the empty state.
                kind = QorX0::FTYPE_VSTPROG;
                break;
        }
    }
    bool ok = false;
    bool alike = false;
    if (m_synth != nullptr) {
        try {
            ok = m_synth->SaveStringSince(out, kind, 0, since, &alike);
        } catch (...) {
            ok = false;
        }
    }
    // A failed save hands over nothing rather than a half-written chunk.
    if (!ok) out->clear();
    if (ok && alike && same != nullptr) *same = true;
    return ok;
}

VstInt32 QorVst::getChunk(void** data, bool isPreset) {
    TRACE("GetChunk(%s)\n", isPreset ? "preset" : "bank");
    ChunkBuffers& buffers = isPreset ? m_presetBuffers : m_bankBuffers;
    std::unique_lock<std::recursive_mutex> bankLock(m_bankLock, std::defer_lock);
    std::shared_ptr<const Handed> handed;
    if (!isPreset) {
        bankLock.lock();
        std::lock_guard<std::mutex> lock(m_handedLock);
        handed = m_handed;
    }
    // One save of a kind at a time, made in the spare buffer, which then takes the place of the one
    // handed out before the last: each keeps its room from one save to the next.
    std::lock_guard<std::mutex> lock(buffers.lock);
    bool same = false;
    const bool ok = SaveChunk(isPreset, &buffers.spare, handed ? handed->source.get() : nullptr, &same);
    // Nothing changed what a save gives since the host handed its chunk over: its own bytes.
    if (ok && same) buffers.spare.assign(handed->bytes);
    buffers.previous.swap(buffers.spare);
    buffers.handed.swap(buffers.previous);
    *data = buffers.handed.data();
    return static_cast<VstInt32>(buffers.handed.size());
}

namespace {
// The empty state (what a bank or preset chunk holds when the editor had nothing to save), or no
// bytes at all: loaded, it changes nothing and supersedes nothing.
bool IsEmptyState(const std::string& bytes) {
    return bytes.empty() || (bytes.size() == 4 && bytes == std::string(4, '\0'));
}
}  // namespace

bool QorVst::LoadChunkBytes(const std::string& bytes) {
    BytesInBuf buf(bytes.data(), bytes.size());
    std::istream is(&buf);
    try {
        return m_synth->LoadStream(is, 0);
    } catch (...) {
        return false;
    }
}

VstInt32 QorVst::setChunk(void* data, VstInt32 byteSize, bool isPreset) {
    TRACE("SetChunk(%s)\n", isPreset ? "preset" : "bank");
    if (byteSize < 0 || byteSize > kMaxChunkBytes || (data == nullptr && byteSize > 0) || m_synth == nullptr)
        return 0;
    // Our own copy, first: the host may hand back the very buffer a getChunk gave it. The buffers
    // handed out stay as they are: a host thread may still be copying one.
    std::string bytes(static_cast<const char*>(data), static_cast<size_t>(byteSize));
    // The empty state holds nothing: the editor keeps what it shows, and a save is made from that.
    if (IsEmptyState(bytes)) return 1;
    if (isPreset) {
        // Loaded, kept and counted under one lock: a sound change posted before it and made on the
        // main thread meanwhile loads it again once it is in.
        std::lock_guard<std::recursive_mutex> lock(m_presetLock);
        if (!LoadChunkBytes(bytes)) return 0;
        m_lastPreset.swap(bytes);
        m_presetsLoaded.fetch_add(1);
        return 1;
    }
    // What the host posted before it (parameter values, sound changes) is not made over it (taken
    // first: a save waits for the load, never for what the main thread makes). One bank at a time,
    // to its end: the bytes kept are those of the state a save is compared with.
    std::lock_guard<std::recursive_mutex> postedLock(m_postedLock);
    std::lock_guard<std::recursive_mutex> bankLock(m_bankLock);
    if (!LoadChunkBytes(bytes)) return 0;
    for (int i = 0; i < kNumParams; ++i)
        m_paramWritten[i].store(m_paramSet[i].load(std::memory_order_acquire), std::memory_order_release);
    // Sound changes posted before it (the host's setProgram, program changes it played) are not
    // made over it.
    m_chunksLoaded.fetch_add(1);
    m_programSet.store(-1);
    // Kept with what a save is made from now, to tell later whether anything changed since. (Only a
    // bank: a preset saved is the sound of the mode shown, not always the kind handed over.)
    std::shared_ptr<const Handed> last;
    {
        std::lock_guard<std::mutex> lock(m_handedLock);
        last.swap(m_handed);
    }
    // The last one's room serves again when no save holds it now.
    std::shared_ptr<QorX0::IRemoteSynth::SaveSource> room;
    if (last && last.use_count() == 1) room = last->source;
    last.reset();
    auto kept = std::make_shared<Handed>();
    kept->bytes = std::move(bytes);
    kept->source = m_synth->TakeSaveSource(std::move(room));
    std::lock_guard<std::mutex> lock(m_handedLock);
    m_handed = kept->source ? std::move(kept) : nullptr;
    return 1;
}

void QorVst::ReloadPresetAfter(long argument) {
    // Under the lock a preset loads and is counted in: one loading now is either counted once it is
    // in, or loads after the sound change just made.
    std::lock_guard<std::recursive_mutex> lock(m_presetLock);
    if ((argument & kPresetCountMask) != PresetCountBits() && !m_lastPreset.empty())
        LoadChunkBytes(m_lastPreset);
}

// ---- programs

VstInt32 QorVst::getProgram() {
    if (m_synth == nullptr) return 0;
    // A program the host chose answers as chosen until its change is made.
    const int chosen = m_programSet.load();
    if (chosen >= 0) return chosen;
    const QorX0::SOUNDINDEX sound = m_synth->GetCurSound();
    // No current sound: hosts index their program lists with what we answer.
    return sound.number < kNumPrograms ? sound.number : 0;
}

void QorVst::setProgram(VstInt32 program) {
    if (program < 0 || program >= kNumPrograms) return;
    curProgram = program;
    if (m_synth == nullptr) return;
    const QorX0::SOUNDINDEX sound = m_synth->GetCurSound();
    if (OnMainThread()) {
        QorX0::SOUNDINDEX chosen = sound;
        chosen.number = static_cast<uint8_t>(program);
        m_synth->PutCurSound(chosen);
        return;
    }
    // Choosing a sound talks to the instrument: on the main thread, never on the host's.
    m_programSet.store(program);
    PostSoundChange(kEventPutCurSound,
                    static_cast<long>((sound.bank & 0xFF) << 8 | (program & 0x7F)) | kFromSetProgram);
}

namespace {
QorX0::ISound* SoundOf(QorX0::IRemoteSynth* synth, int number) {
    if (synth == nullptr || number < 0) return nullptr;
    QorX0::IBankList* list = synth->GetAllSounds(synth->GetSoundMode());
    if (list == nullptr) return nullptr;
    const QorX0::SOUNDINDEX current = synth->GetCurSound();
    if (current.bank >= list->GetCount()) return nullptr;
    QorX0::IBank* bank = list->GetAt(current.bank);
    if (bank == nullptr || static_cast<unsigned>(number) >= bank->GetCount()) return nullptr;
    return bank->GetAt(static_cast<unsigned>(number));
}
}  // namespace

void QorVst::getProgramName(char* name) {
    if (m_synth == nullptr) return;
    if (QorX0::ISound* sound = SoundOf(m_synth, m_synth->GetCurSound().number)) {
        name[0] = 0;
        CopyCut(name, sound->GetName(), kProgramNameChars);
    }
}

bool QorVst::getProgramNameIndexed(VstInt32, VstInt32 index, char* name) {
    QorX0::ISound* sound = SoundOf(m_synth, index);
    if (sound == nullptr) return false;
    name[0] = 0;
    CopyCut(name, sound->GetName(), kProgramNameChars);
    return true;
}

void QorVst::setProgramName(char*) {}

// ---- automation parameters

bool QorVst::ParamRow(VstInt32 index, QorX0::PARAMDESC* desc) {
    if (index < 0 || index >= kNumParams || m_synth == nullptr) return false;
    QorX0::ISection* rtc = m_synth->GetRealtimeControl();
    return rtc != nullptr && rtc->GetParamDescByIndex(static_cast<unsigned>(index + 1), desc);
}

namespace {
int RangeOf(const QorX0::PARAMDESC& desc) {
    return desc.maxval - desc.minval + 1;
}
float SaneValue(float value) {
    if (std::isnan(value)) return 0.0f;
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}
}  // namespace

void QorVst::setParameter(VstInt32 index, float value) {
    if (index < 0 || index >= kNumParams) return;
    value = SaneValue(value);
    m_paramValue[index].store(value, std::memory_order_relaxed);
    m_paramSet[index].fetch_add(1, std::memory_order_acq_rel);
    if (OnMainThread()) {
        ApplyParameters();
        return;
    }
    // Writing a row may send to the instrument and wait for it: never on the host's thread.
    if (!m_paramPosted.exchange(true) && m_dispatcher != nullptr)
        m_dispatcher->NotifyEvent(this, kEventApplyParameters, 0, true);
}

void QorVst::ApplyParameters() {
    m_paramPosted.store(false);
    // Not while the host's bank loads: a value set before it is then found written.
    std::lock_guard<std::recursive_mutex> lock(m_postedLock);
    for (int i = 0; i < kNumParams; ++i) {
        const uint32_t set = m_paramSet[i].load(std::memory_order_acquire);
        if (set == m_paramWritten[i].load(std::memory_order_relaxed)) continue;
        const float value = m_paramValue[i].load(std::memory_order_relaxed);
        QorX0::PARAMDESC desc{};
        if (ParamRow(i, &desc)) {
            QorX0::ISection* rtc = m_synth->GetRealtimeControl();
            const int target = CParameter::QuantizeToInt(value, RangeOf(desc), desc.minval);
            // A value set to what the row holds (a host restoring what getParameter reported) changes
            // nothing: a knob written counts as moved, which a save keeps, and goes to the instrument,
            // which may change its sound with it.
            if (rtc->GetParamI(desc.pid) != target) rtc->PutParamI(desc.pid, target);
        }
        // A value set meanwhile stays pending: the event it posted writes it.
        m_paramWritten[i].store(set, std::memory_order_release);
    }
}

float QorVst::getParameter(VstInt32 index) {
    QorX0::PARAMDESC desc{};
    if (!ParamRow(index, &desc)) return 0.0f;
    const int n = RangeOf(desc);
    // A value set but not yet written answers as it will be written.
    if (m_paramSet[index].load(std::memory_order_acquire) !=
        m_paramWritten[index].load(std::memory_order_acquire)) {
        const float pending = m_paramValue[index].load(std::memory_order_relaxed);
        return CParameter::RegulateFromInt(CParameter::QuantizeToInt(pending, n, desc.minval), n,
                                           desc.minval);
    }
    return CParameter::RegulateFromInt(m_synth->GetRealtimeControl()->GetParamI(desc.pid), n, desc.minval);
}

void QorVst::getParameterName(VstInt32 index, char* text) {
    QorX0::PARAMDESC desc{};
    if (!ParamRow(index, &desc)) return;
    CopyCut(text, desc.name != nullptr ? desc.name : "", kParamTextChars);
}

void QorVst::getParameterLabel(VstInt32 index, char* text) {
    QorX0::PARAMDESC desc{};
    if (!ParamRow(index, &desc)) return;
    CopyCut(text, desc.unit != nullptr ? desc.unit : "", kParamTextChars);
}

void QorVst::getParameterDisplay(VstInt32 index, char* text) {
    QorX0::PARAMDESC desc{};
    if (!ParamRow(index, &desc)) return;
    CopyCut(text, m_synth->GetRealtimeControl()->GetParamS(desc.pid), kParamTextChars);
}

VstIntPtr QorVst::vendorSpecific(VstInt32 lArg, VstIntPtr lArg2, void* ptr, float) {
    if (static_cast<uint32_t>(lArg) == kVintorUnsentTag) {
        if (ptr == nullptr || m_synth == nullptr) return 0;
        auto* unsent = static_cast<VintorUnsent*>(ptr);
        const QorX0::IRemoteSynth::OwedNaming owed = m_synth->OwedNames();
        std::vector<std::string> names = owed.going;
        names.insert(names.end(), owed.waiting.begin(), owed.waiting.end());
        unsent->count = static_cast<int32_t>(names.size());
        CopyCut(unsent->names, QorX0::JoinNames(names, 4), sizeof unsent->names - 1);
        // An older program's record ends before these.
        if (lArg2 >= static_cast<VstIntPtr>(sizeof(VintorUnsent))) {
            unsent->waiting = static_cast<int32_t>(owed.waiting.size());
            CopyCut(unsent->waitingNames, QorX0::JoinNames(owed.waiting, 4), sizeof unsent->waitingNames - 1);
        }
        return 1;
    }
    if ((lArg != 3 && lArg != 4) || ptr == nullptr || lArg2 < 0 || lArg2 >= kNumParams) return 0;
    QorX0::PARAMDESC desc{};
    if (!ParamRow(static_cast<VstInt32>(lArg2), &desc) || desc.converter == nullptr) return 0;
    auto* record = static_cast<VendorValueText*>(ptr);
    const int n = RangeOf(desc);
    if (lArg == 3) {
        if (record->maxLength < 0) return 0;
        const int value = CParameter::QuantizeToInt(record->value, n, desc.minval);
        record->text[0] = 0;
        CopyCut(record->text, desc.converter->Format(value), static_cast<size_t>(record->maxLength));
        return 1;
    }
    if (record->maxLength < 0) return 0;
    // The host's text is read only up to its stated length.
    std::string text(record->text, strnlen(record->text, static_cast<size_t>(record->maxLength) + 1));
    record->value = CParameter::RegulateFromInt(desc.converter->Parse(text.c_str()), n, desc.minval);
    return 1;
}

// ---- names and capabilities

bool QorVst::getEffectName(char* name) {
    std::memset(name, 0, kVstMaxEffectNameLen);
    const bool nerimo = m_model == QorX0::kPmidNerimo;
    CopyCut(name, nerimo ? QorX0::SZTITLE_Qor40_PLUGIN : QorX0::SZTITLE_Qor30_PLUGIN,
            kVstMaxEffectNameLen - 1);
    return true;
}

const char* QorVst::ProductTitle() {
    CheckHost();
    if (m_model == QorX0::kPmidNerimo)
        return m_standalone ? QorX0::SZTITLE_Qor40_STANDALONE : QorX0::SZTITLE_Qor40_PLUGIN;
    return m_standalone ? QorX0::SZTITLE_Qor30_STANDALONE : QorX0::SZTITLE_Qor30_PLUGIN;
}

bool QorVst::getProductString(char* text) {
    text[0] = 0;
    CopyCut(text, ProductTitle(), kVstMaxProductStrLen - 1);
    return true;
}

bool QorVst::getVendorString(char* text) {
    text[0] = 0;
    CopyCut(text, "VELK", kVstMaxVendorStrLen - 1);
    return true;
}

VstInt32 QorVst::getVendorVersion() {
    return 0x01000000;
}

VstInt32 QorVst::canDo(char* text) {
    if (text == nullptr) return 0;
    static const char* const kCanDo[] = {"QorX0",
                                         "sendVstEvents",
                                         "sendVstMidiEvent",
                                         "receiveVstEvents",
                                         "receiveVstMidiEvent",
                                         "receiveVstTimeInfo"};
    for (const char* what : kCanDo)
        if (std::strcmp(text, what) == 0) return 1;
    return 0;
}

bool QorVst::keysRequired() {
    return true;
}
