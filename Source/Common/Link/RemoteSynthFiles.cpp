// Streams and files: host chunks and data files in and out of the working image. Any thread may call
// them (a host's getChunk and setChunk come on the host's own threads); none waits for the
// instrument (the user's file save waits, in its caller's loop, for a job that reads it).
//
// Every save is taken from the working image, the image the user sees. Every load is first read into
// a scratch copy of it, so a stream that does not load changes nothing; what it brings then goes into
// the working image at once and is owed to the instrument, which gets it from a job of the link as
// soon as it can take it. A host's bank chunk restores what the setup's total-recall switches select,
// whether an instrument is there or not.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "Common/Files/ChunkHeader.h"
#include "Common/Files/Persist.h"
#include "Common/Link/RemoteSynthImpl.h"
#include "Linux/RunLoop.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

// What a stream may hold: a Nerimo bank is 900,000 bytes, a PCG file a little over a megabyte.
constexpr std::streamoff kMaxStreamBytes = 16 << 20;
// The empty state: what a host chunk holds when it was saved with nothing to save.
constexpr std::streamoff kEmptyStateBytes = 4;

bool SaveToStream(void* to, uint8_t model, const PERSISTPARAMS* params) {
    return PersistSaveStream(*static_cast<std::ostream*>(to), model, params);
}

bool SaveToPath(void* to, uint8_t model, const PERSISTPARAMS* params) {
    return PersistSaveStream(static_cast<const char*>(to), model, params);
}

// One current sound's file changes the sound, not which slot is current.
bool IsOneSoundKind(FTYPE kind) {
    return kind == FTYPE_PROG || kind == FTYPE_COMBI || kind == FTYPE_MULTI || kind == FTYPE_VSTPROG ||
           kind == FTYPE_VSTCOMBI || kind == FTYPE_VSTMULTI;
}

// The records whose places a partial bank's spans are, each span exactly one place; false when a
// span is no record's place (a damaged bank).
bool SpannedRecords(const std::vector<IMAGESPAN>& spans, RecordSet* set) {
    static const std::vector<std::pair<IMAGESPAN, unsigned>> places = [] {
        std::vector<std::pair<IMAGESPAN, unsigned>> all;
        for (unsigned n = 0; n < kRecordCount; ++n)
            RecordPlaces(RecordOf(n), [&](unsigned offset, unsigned size) {
                all.push_back({{offset, size}, n});
            });
        std::sort(all.begin(), all.end(),
                  [](const auto& a, const auto& b) { return a.first.offset < b.first.offset; });
        return all;
    }();
    RecordSet whole;
    for (const IMAGESPAN& span : spans) {
        const auto at =
            std::lower_bound(places.begin(), places.end(), span.offset,
                             [](const auto& p, unsigned offset) { return p.first.offset < offset; });
        if (at == places.end() || at->first.offset != span.offset || at->first.size != span.size)
            return false;
        whole.set(at->second);
    }
    // A current sound has two places: brought only when both came.
    for (unsigned n = 0; n < kRecordCount; ++n) {
        if (!whole.test(n)) continue;
        bool all = true;
        RecordPlaces(RecordOf(n), [&](unsigned offset, unsigned size) {
            all = all && std::any_of(spans.begin(), spans.end(), [&](const IMAGESPAN& s) {
                      return s.offset == offset && s.size == size;
                  });
        });
        if (!all) return false;
    }
    *set = whole;
    return true;
}

}  // namespace

bool SaveInputs::Same(const SaveInputs& other) const {
    return whole == other.whole && made == other.made && read == other.read &&
           std::memcmp(&filter, &other.filter, sizeof filter) == 0 &&
           std::memcmp(&rtc, &other.rtc, sizeof rtc) == 0 &&
           std::memcmp(image, other.image, sizeof *image) == 0;
}

// A save source: the inputs of a save, and the save made from them once it was asked for.
class IRemoteSynth::SaveSource {
public:
    // Forgets the save made from it (its room is kept), before it is filled anew.
    void Forget() {
        made = false;
        madeKind = FTYPE_UNKNOWN;
        madeIndex = 0;
        madeOk = false;
        saved.clear();
    }

    std::mutex lock;
    std::unique_ptr<CHUNK_REMOTESYNTH> image{new CHUNK_REMOTESYNTH};  // filled by TakeSaveInputs
    SaveInputs in;
    bool made = false;
    FTYPE madeKind = FTYPE_UNKNOWN;
    unsigned madeIndex = 0;
    bool madeOk = false;
    std::string saved;
};

bool CRemoteSynthImpl::KeepChoiceOfNobodys(unsigned char soundMode, const SOUNDINDEX& sound) {
    CImageGuard g(this);
    if (sound.number >= kSoundsPerBank || m_owed.Whole()) return false;
    // A slot of the preset banks is the same on every instrument: nobody's data either. With no
    // sound mode yet (nothing answered), the choice is of a slot in the mode the instrument is in.
    bool nobodys = soundMode == 255;
    if (soundMode == kModeProgPlay)
        nobodys = sound.bank >= ProgramBankCount(m_model) ||
                  m_owed.IsNobodys({RecArea::Program, sound.bank * kSoundsPerBank + sound.number});
    else if (soundMode == kModeCombiPlay)
        nobodys = sound.bank < kCombiBankCount &&
                  m_owed.IsNobodys({RecArea::Combi, sound.bank * kSoundsPerBank + sound.number});
    else if (soundMode == kModeMulti)
        nobodys = m_owed.IsNobodys({RecArea::Multi, sound.number});
    // The sound already current changes nothing shown: no choice to make (a host chooses program 0
    // at every restore; the instrument keeps the sound it plays).
    const CHUNK_REMOTESYNTH& im = *m_image;
    const bool current =
        soundMode == kModeProgPlay ? im.curprogramrec[0] == sound.bank && im.curprogramrec[1] == sound.number
        : soundMode == kModeCombiPlay ? im.curcombirec[0] == sound.bank && im.curcombirec[1] == sound.number
                                      : soundMode == kModeMulti && im.curmultirec[1] == sound.number;
    if (!nobodys || current) return false;
    if (soundMode != 255) {
        RecordSet current;
        AddRecord(&current, CurrentSoundRecord(soundMode));
        m_owed.MakeNobodys(current);
    }
    m_keptChoice = soundMode << 16 | sound.bank << 8 | sound.number;
    return true;
}

void CRemoteSynthImpl::MakeKeptChoice() {
    int choice = -1;
    if (!CanSendNow()) return;
    {
        CImageGuard g(this);
        if (!m_keptChoiceDue) return;
        m_keptChoiceDue = false;
        std::swap(choice, m_keptChoice);
        const unsigned char soundMode = m_soundMode.load();
        // Edited or loaded since: that sound is someone's, and goes to the instrument as it is.
        if (choice >= 0 && (soundMode == 255 || HasRecord(m_owed.Someones(), CurrentSoundRecord(soundMode))))
            choice = -1;
    }
    if (choice < 0) return;
    // Made as the host's program change while connected: the instrument plays its own slot. Chosen
    // in another sound mode than the instrument's (what an editor shows before it read any), it is
    // that number in the instrument's current bank.
    SOUNDINDEX sound = GetCurSound();
    if (static_cast<unsigned char>(choice >> 16) == m_soundMode.load())
        sound.bank = static_cast<uint8_t>(choice >> 8);
    sound.number = static_cast<uint8_t>(choice);
    PutCurSound(sound);
}

void CRemoteSynthImpl::MakeSomeones(RecordId id) {
    RecordSet set;
    AddRecord(&set, id);
    CImageGuard g(this);
    m_owed.MakeSomeones(set);
}

void CRemoteSynthImpl::TakeSaveInputs(SaveInputs* in) {
    {
        CImageGuard g(this);
        std::memcpy(in->image, m_image.get(), sizeof *in->image);
        in->whole = m_owed.Whole();
        in->made = m_owed.Someones() & InstrumentRecords(m_model);
        in->read = m_owed.Instruments();
    }
    in->image->mode = m_virtualMode.load();
    in->filter = FXBFILTERINFO{};
    m_setupSection.BuildFilter(&in->filter);
    in->rtc = m_rtc.GetStat();
}

CImagePool::Image CRemoteSynthImpl::TakeScratchSaveInputs(SaveInputs* in) {
    auto image = m_scratchImages.Take();
    in->image = image.get();
    TakeSaveInputs(in);
    return image;
}

bool CRemoteSynthImpl::SaveInputsThrough(const SaveInputs& in, FTYPE kind, unsigned index,
                                         bool (*save)(void* to, uint8_t model, const PERSISTPARAMS*),
                                         void* to) {
    PERSISTPARAMS params{};
    params.kind = kind;
    params.index = index;
    params.image = in.image;
    params.filter = in.filter;
    params.rtc = in.rtc;
    return save(to, m_model, &params);
}

bool CRemoteSynthImpl::SaveImage(FTYPE kind, unsigned index,
                                 bool (*save)(void* to, uint8_t model, const PERSISTPARAMS*), void* to) {
    SaveInputs in;
    const auto image = TakeScratchSaveInputs(&in);
    return SaveInputsThrough(in, kind, index, save, to);
}

bool CRemoteSynthImpl::SaveStringFrom(std::string* out, FTYPE kind, unsigned index, const SaveInputs& in) {
    out->clear();
    // An image that is not whole hands the host only what someone made: the initial image, restored
    // later, would wipe the instrument. A preset is one sound: made or read, or the empty state.
    if (IsHostChunkKind(kind) && !in.whole) {
        if (kind == FTYPE_VSTBANK) return SavePartial(out, in);
        const RecordId current = kind == FTYPE_VSTPROG    ? RecordId{RecArea::CurProgram, 0}
                                 : kind == FTYPE_VSTCOMBI ? RecordId{RecArea::CurCombi, 0}
                                                          : RecordId{RecArea::CurMulti, 0};
        if (!HasRecord(in.made | in.read, current)) {
            out->assign(kEmptyStateBytes, '\0');
            return true;
        }
    }
    // Written into out's own room.
    std::ostringstream os(std::move(*out), std::ios::binary);
    const bool ok = SaveInputsThrough(in, kind, index, &SaveToStream, &os);
    *out = std::move(os).str();
    if (!ok) out->clear();
    return ok;
}

bool CRemoteSynthImpl::SavePartial(std::string* out, const SaveInputs& in) {
    // What the setup's total-recall switches select, as a whole save holds.
    const RecordSet held = in.made & FilterRecords(in.filter);
    if (held.none()) {
        out->assign(kEmptyStateBytes, '\0');
        return true;
    }
    std::vector<IMAGESPAN> spans;
    for (unsigned n = 0; n < kRecordCount; ++n)
        if (held.test(n))
            RecordPlaces(RecordOf(n), [&](unsigned offset, unsigned size) {
                spans.push_back({offset, size});
            });
    PERSISTPARAMS params{};
    params.kind = FTYPE_VSTBANK;
    params.image = in.image;
    params.filter = FXBFILTERINFO{};
    params.filter.reserved[0] = kFilterSpans;
    if (HasRecord(held, {RecArea::Realtime, 0})) params.filter.reserved[1] = kFilterSpansRtc;
    params.rtc = in.rtc;
    params.spans = &spans;
    std::ostringstream os(std::move(*out), std::ios::binary);
    const bool ok = PersistSaveStream(os, m_model, &params);
    *out = std::move(os).str();
    if (!ok) out->clear();
    return ok;
}

bool CRemoteSynthImpl::SaveStreamFrom(std::ostream& os, FTYPE kind, unsigned index, const SaveInputs& in) {
    // Made whole first: a failed save writes nothing.
    std::string bytes;
    if (!SaveStringFrom(&bytes, kind, index, in)) return false;
    os.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return os.good();
}

bool CRemoteSynthImpl::SaveStream(std::ostream& os, FTYPE kind, unsigned index) {
    SaveInputs in;
    const auto image = TakeScratchSaveInputs(&in);
    return SaveStreamFrom(os, kind, index, in);
}

std::shared_ptr<IRemoteSynth::SaveSource> CRemoteSynthImpl::TakeSaveSource(std::shared_ptr<SaveSource> room) {
    // Room that nothing else holds is filled anew (its image is not mapped and faulted in again).
    std::shared_ptr<SaveSource> source = room && room.use_count() == 1 ? std::move(room) : nullptr;
    if (source)
        source->Forget();
    else
        source = std::make_shared<SaveSource>();
    source->in.image = source->image.get();
    TakeSaveInputs(&source->in);
    return source;
}

bool CRemoteSynthImpl::SaveStringSince(std::string* out, FTYPE kind, unsigned index, SaveSource* since,
                                       bool* same) {
    *same = false;
    SaveInputs in;
    const auto image = TakeScratchSaveInputs(&in);
    if (since == nullptr) return SaveStringFrom(out, kind, index, in);
    std::lock_guard<std::mutex> lock(since->lock);
    // Nothing a save is made from changed: neither save needs making.
    if (in.Same(since->in)) {
        out->clear();
        *same = true;
        return true;
    }
    if (!SaveStringFrom(out, kind, index, in)) return false;
    // Different data can still save alike (bytes no save holds); the source's own save tells, made
    // once.
    if (!since->made || since->madeKind != kind || since->madeIndex != index) {
        since->madeOk = SaveStringFrom(&since->saved, kind, index, since->in);
        since->made = true;
        since->madeKind = kind;
        since->madeIndex = index;
    }
    if (since->madeOk && since->saved == *out) {
        out->clear();
        *same = true;
    }
    return true;
}

bool CRemoteSynthImpl::SaveFile(const char* path, FTYPE kind, unsigned index) {
    if (!path || !*path) return false;
    // The user's own save: in program play the instrument's current program is fresh only after it
    // went through program edit, so it is read first when the instrument answers. The read is a job,
    // behind the edits queued before it (they reach the instrument before its program is read back);
    // the caller's loop goes on while it runs. The window closed meanwhile (ReleaseCommandWait), the
    // handler stops waiting and the file is written at once: the user asked for a save, and the image
    // as shown is what a save without the instrument's answer holds; the read goes on alone.
    if (CanQueueChange() && GetMode() == kModeProgPlay && !ModeInDoubt())
        RunJob(
            kJobSaveRead, [this] { return ReadProgramForSave(); }, true, true);
    // A file holds the image the user sees.
    return SaveImage(kind, index, &SaveToPath, const_cast<char*>(path));
}

bool CRemoteSynthImpl::ReadProgramForSave() {
    IRemoteMIDI* link = m_link;
    // Since the save was asked for, the instrument may have stopped answering, or the mode changed or
    // went in doubt (the send of what is owed puts it back first): the image as shown is saved.
    if (!link || !m_connected.load() || !m_online.load() || m_held.load() || m_closing.load() ||
        GetMode() != kModeProgPlay || ModeInDoubt())
        return false;
    bool answered = PassProgramThroughEdit();
    // Its answer replaces the editor's program unless the editor owes it (an edit not taken).
    if (answered) answered = QN_SUCCEEDED(link->SendCurProgDumpReq());
    // The instrument's silence is looked into once the jobs are done.
    if (!answered) m_pollWhenIdle.store(true);
    return answered;
}

bool CRemoteSynthImpl::LoadFile(const char* path, unsigned index) {
    std::ifstream is;
    if (path) is.open(path, std::ios::binary);
    if (!is.is_open()) {
        TRACE("RemoteSynth: LoadFile(), cannot open the file\n");
        return false;
    }
    if (!LoadShown(is, index)) return false;
    // The user's own load, on the main thread: the window shows the transfer it starts to its end.
    QueueSendOwed(RunLoop::Current() == m_mainLoop && m_mainLoop != nullptr);
    return true;
}

bool CRemoteSynthImpl::LoadStream(std::istream& is, unsigned index) {
    if (!LoadShown(is, index)) return false;
    QueueSendOwed();
    return true;
}

bool CRemoteSynthImpl::LoadShown(std::istream& is, unsigned index) {
    const std::istream::pos_type start = is.tellg();
    if (start == std::istream::pos_type(-1)) return false;
    is.seekg(0, std::ios::end);
    const std::istream::pos_type end = is.tellg();
    is.seekg(start);
    if (end == std::istream::pos_type(-1) || !is) {
        is.clear();
        is.seekg(start);
        return false;
    }
    const std::streamoff length = end - start;
    if (length == 0) return true;
    if (length <= kEmptyStateBytes) {
        // Only the empty state itself is taken (it changes nothing); other short bytes are no stream
        // of ours.
        char bytes[kEmptyStateBytes] = {1};
        if (length == kEmptyStateBytes) is.read(bytes, kEmptyStateBytes);
        const bool empty = is && length == kEmptyStateBytes &&
                           std::all_of(bytes, bytes + kEmptyStateBytes, [](char c) { return c == 0; });
        is.clear();
        is.seekg(start);
        return empty;
    }
    if (length > kMaxStreamBytes) {
        TRACE("RemoteSynth: LoadStream(), %lld bytes is too large\n", static_cast<long long>(length));
        return false;
    }
    // A stream of no kind we read (a host's chunk from elsewhere, a damaged file) is refused before a
    // scratch image is made for it.
    FTYPE found = FTYPE_UNKNOWN;
    const bool known = PersistFindStreamType(is, &found, nullptr);
    is.clear();
    is.seekg(start);
    if (!known || !is) return false;
    return LoadInto(is, index);
}

bool CRemoteSynthImpl::LoadInto(std::istream& is, unsigned index) {
    // Read into a scratch copy first: nothing changes unless the whole stream loads.
    auto scratch = m_scratchImages.Take();
    CopyImage(scratch.get());
    const std::istream::pos_type start = is.tellg();
    // What a stream holds is what it writes, whatever its kind says: a PCG file names no records,
    // and another model's file leaves the program banks its model lacks as the editor has them.
    // For those, they are the records it writes over every byte of two images that share none (the
    // others stay as they were), and those it changes; nothing else is marked or sent. A file of the
    // editor's own model holds what its kind says, and is read once.
    FTYPE found = FTYPE_UNKNOWN;
    uint8_t fileModel = m_model;
    const bool byBytes = PersistFindStreamType(is, &found, &fileModel) &&
                         ((found >= FTYPE_PCG_FIRST && found <= FTYPE_PCG_LAST) || fileModel != m_model);
    is.clear();
    is.seekg(start);
    CImagePool::Image before, inverse;
    if (byBytes) {
        before = m_scratchImages.Take();
        std::memcpy(before.get(), scratch.get(), sizeof *before);
        inverse = m_scratchImages.Take();
        for (size_t i = 0; i < sizeof *inverse; ++i)
            inverse->Bytes()[i] = static_cast<uint8_t>(~before->Bytes()[i]);
        PERSISTPARAMS other{};
        other.index = index;
        other.image = inverse.get();
        if (!PersistLoadStream(is, m_model, &other)) return false;
        is.clear();
        is.seekg(start);
    }
    std::vector<IMAGESPAN> spans;
    PERSISTPARAMS params{};
    params.kind = FTYPE_UNKNOWN;
    params.index = index;
    params.image = scratch.get();
    params.rtc = m_rtc.GetStat();
    params.spans = &spans;
    if (!PersistLoadStream(is, m_model, &params)) return false;
    // A host's bank of only some records: each span must be one record's place.
    const bool partial = params.kind == FTYPE_FILTERED && HoldsSpans(params.filter);
    RecordSet spanned;
    if (partial && !SpannedRecords(spans, &spanned)) return false;
    const FTYPE kind = params.kind;
    if (kind == FTYPE_UNKNOWN || kind > FTYPE_PCG_LAST) return false;
    if (kind == FTYPE_DKIT && index >= kAreaDrumKits.count) return false;
    if (kind == FTYPE_APAT && index >= kAreaArpPatterns.count) return false;
    if (kind == FTYPE_EXTC && index >= kAreaExtControls.count) return false;
    if (kind == FTYPE_BANKPROG && index >= ProgramBankCount(m_model)) return false;
    if (kind == FTYPE_BANKCOMBI && index >= kCombiBankCount) return false;

    RecordSet brought = byBytes   ? ChangedRecords(*before, *scratch) | ~ChangedRecords(*inverse, *scratch)
                        : partial ? spanned
                                  : KindRecords(kind, index, params.filter);
    if (kind == FTYPE_FILTERED) {
        // A host's project restores what the setup's total-recall switches select, and always the
        // current sounds and the mode.
        FXBFILTERINFO recall{};
        m_setupSection.BuildFilter(&recall);
        brought &= FilterRecords(recall);
    }
    const bool hasRtc = kind == FTYPE_ALL || (kind == FTYPE_FILTERED && !partial) ||
                        (partial && (params.filter.reserved[1] & kFilterSpansRtc) != 0);
    if (partial && hasRtc) AddRecord(&brought, {RecArea::Realtime, 0});
    if (!hasRtc) brought.reset(RecordNumber({RecArea::Realtime, 0}));
    if (HasRecord(brought, {RecArea::Mode, 0}) && scratch->mode > kModeMulti) scratch->mode = kModeCombiPlay;

    // One sound: the edit buffer only; the memory slots and the current-sound records stay.
    const AREADESC* editBuffer = !IsOneSoundKind(kind)                             ? nullptr
                                 : (kind == FTYPE_PROG || kind == FTYPE_VSTPROG)   ? &kAreaCurProgram
                                 : (kind == FTYPE_COMBI || kind == FTYPE_VSTCOMBI) ? &kAreaCurCombi
                                                                                   : &kAreaCurMulti;
    const unsigned char mode = WriteLoaded(*scratch, brought, editBuffer);
    if (HasRecord(brought, {RecArea::Mode, 0})) ShowMode(mode);
    // In a multi too (its knobs are kept track by track): what the host hands over last stands.
    if (hasRtc) {
        m_rtc.RestoreStat(params.rtc, kPutNotify);
        KeepRealtimeOverAudition();
    }
    {
        struct News {
            News() { t_newsOfALoad = true; }
            ~News() { t_newsOfALoad = false; }
            News(const News&) = delete;
            News& operator=(const News&) = delete;
        } news;
        TellRecords(brought);
    }
    return true;
}

unsigned char CRemoteSynthImpl::WriteLoaded(const CHUNK_REMOTESYNTH& from, const RecordSet& brought,
                                            const AREADESC* editBuffer) {
    CImageGuard g(this);
    if (editBuffer != nullptr)
        std::memcpy(m_image->Bytes() + editBuffer->offset, from.Bytes() + editBuffer->offset,
                    editBuffer->Size());
    else
        CopyRecords(brought, from, m_image.get());
    m_owed.Mark(brought);
    KeepLoadedOverAudition(brought);
    return m_image->mode;
}

void CRemoteSynthImpl::KeepLoadedOverAudition(const RecordSet& brought) {
    // A sound auditioned from a browser goes back to the sound it replaced when the audition is
    // discarded: a load of that sound since is newer, and is what goes back.
    const uint32_t kind = m_aud.kind.load();
    if (kind != AUDCTX_SOUND && kind != AUDCTX_SOUNDPICK) return;
    const CHUNK_REMOTESYNTH* im = m_image.get();
    AUDSTATE& a = m_aud;
    // A project brings the mode with the current sounds: the discard ends in the mode it brought.
    const unsigned char loadedSoundMode = im->mode <= kModeMulti ? SoundModeOf(im->mode) : a.soundMode;
    if (HasRecord(brought, {RecArea::Mode, 0}) && HasRecord(brought, CurrentSoundRecord(loadedSoundMode))) {
        a.mode = im->mode;
        if (im->mode <= kModeMulti) a.virtualMode = im->mode;
        a.soundMode = loadedSoundMode;
    }
    if (a.soundMode == kModeProgPlay && HasRecord(brought, {RecArea::CurProgram, 0})) {
        std::memcpy(a.data, im->curprogram, kSizeProgram);
        a.bank = im->curprogramrec[0];
        a.number = im->curprogramrec[1];
    } else if (a.soundMode == kModeCombiPlay && HasRecord(brought, {RecArea::CurCombi, 0})) {
        std::memcpy(a.data, im->curcombi, kSizeCombi);
        a.bank = im->curcombirec[0];
        a.number = im->curcombirec[1];
    } else if (a.soundMode == kModeMulti && HasRecord(brought, {RecArea::CurMulti, 0})) {
        std::memcpy(a.data, im->curmulti, kSizeMulti);
        a.number = im->curmultirec[1];
    }
}

void CRemoteSynthImpl::TellRecords(const RecordSet& set) {
    auto any = [&](RecArea area) { return (set & AreaRecords(area)).any(); };
    auto has = [&](RecArea area) { return HasRecord(set, {area, 0}); };
    const bool sounds = has(RecArea::CurProgram) || has(RecArea::CurCombi) || has(RecArea::CurMulti);
    // The pattern the pages show follows the new data before anyone hears of it: a page that chooses
    // its pattern again on the news would otherwise write the old one into the current sound.
    if (has(RecArea::CurProgram)) ClearProgPlayLocal();
    if (any(RecArea::ArpPattern) || sounds) m_patterns.APATUpdateSel();
    if (any(RecArea::Global)) m_global.OnReinitialized();
    if (any(RecArea::DrumKit)) m_kits.FireOnSectionReinitialized();
    if (any(RecArea::ArpPattern)) m_patterns.FireOnSectionReinitialized();
    if (any(RecArea::ExtControl)) m_exts.FireOnSectionReinitialized();
    if (has(RecArea::CurProgram)) {
        m_progPlay.OnReinitialized();
        m_progEdit.OnReinitialized();
    }
    if (has(RecArea::CurCombi)) {
        m_combiPlay.OnReinitialized();
        m_combiEdit.OnReinitialized();
    }
    if (has(RecArea::CurMulti)) m_multi.OnReinitialized();
    // The bank lists hear of one sound, one bank, or all of them.
    auto banks = [&](RecArea area, unsigned kind) {
        const RecordSet part = set & AreaRecords(area);
        if (part.none()) return;
        unsigned first = kRecordCount, last = 0;
        for (unsigned n = 0; n < kRecordCount; ++n)
            if (part.test(n)) {
                first = std::min(first, n);
                last = n;
            }
        const RecordId a = RecordOf(first), b = RecordOf(last);
        const unsigned bankA = a.index / kSoundsPerBank, bankB = b.index / kSoundsPerBank;
        if (first == last)
            PostBankList(kind, bankA, a.index % kSoundsPerBank);
        else if (bankA == bankB && area != RecArea::Multi)
            PostBankList(kind, bankA, 0xFF);
        else
            PostBankList(kind, 0xFF, 0xFF);
    };
    banks(RecArea::Program, kModeProgPlay);
    banks(RecArea::Combi, kModeCombiPlay);
    banks(RecArea::Multi, kModeMulti);
    if (has(RecArea::Mode)) Post(kEvMode, GetMode());
    if (has(RecArea::Mode) || sounds) {
        const SOUNDINDEX s = GetCurSound();
        Post(kEvCurSound, static_cast<long>(s.bank << 8 | s.number));
    }
}

}  // namespace QorX0
