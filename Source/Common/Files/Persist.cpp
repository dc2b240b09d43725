/*
 * Saves an image as a native file, a native file wrapped in a VST chunk, or a PCG export, and
 * loads any of the three back, from a stream or from a path. Stream saves go through `ChunkWrite`,
 * which writes a 4-byte size field after the bytes it covers are written. A save to a path builds
 * the whole file in memory and only then replaces the file on disk through a temporary file and a
 * rename. A load tries native, then VST, then PCG, each from the same start position. It works on
 * a copy of the parameters, and `StreamGuard` restores the caller's exception mask and read
 * position on every exit.
 */
#include "Common/Files/Persist.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Common/Files/ChunkHeader.h"
#include "Common/Files/NativeFile.h"
#include "Common/Files/PcgConvert.h"
#include "Common/Model/ModelStrings.h"
#include "Linux/Trace.h"

namespace QorX0 {

namespace {

// `LoadBody` sets this mask, so a short read or a read that reaches end of file throws
// `std::ios::failure`; the catch turns it into a `fileioerror` with the caller's text.
constexpr std::ios::iostate kThrowAll = std::ios::badbit | std::ios::failbit | std::ios::eofbit;

// The file a path names, following symbolic links (also one that points at a file not made yet),
// so that a save replaces the file and leaves the link in place.
std::string ResolveLinks(const std::string& path) {
    std::string at = path;
    // A loop of links stops after 40 hops, and the last path reached is returned.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        // `st_size` gives the link text's length; when it is zero, `PATH_MAX` is used instead. The
        // extra byte lets the check below notice a target that was cut short.
        std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<size_t>(n) >= target.size()) return at;
        const std::string link(target.data(), static_cast<size_t>(n));
        const size_t slash = at.rfind('/');
        // A relative target is taken from the link's own folder: the link "/a/b/l" pointing at "c"
        // gives "/a/b/c". An absolute target replaces the path.
        at = (link[0] == '/' || slash == std::string::npos) ? link : at.substr(0, slash + 1) + link;
    }
    return at;
}

// Retries after `EINTR` and continues after partial writes; a write of zero bytes counts as a
// failure, so the loop cannot spin forever.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Replaces the file at path by the bytes: they go to a new file beside it (a name of our own, never
// one the user may have), which takes the old file's permissions, is flushed to the disk and then
// renamed over the old one. Until the rename the old file stays whole; on failure only the new
// file is removed.
bool ReplaceFile(const char* path, const char* data, size_t size, std::string* why) {
    const std::string target = ResolveLinks(path);
    const size_t slash = target.rfind('/');
    // With no slash the folder is "."; with only a leading slash, as in "/x.Xall", the folder is
    // "/" and the base name is "x.Xall".
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A directory or a device at the path is refused before any temporary file exists.
    if (exists && !S_ISREG(old.st_mode)) {
        *why = "not a regular file";
        return false;
    }
    static std::atomic<unsigned> serial{0};
    std::string temp;
    int fd = -1;
    // `O_EXCL` never reuses a name that already exists. Only `EEXIST` leads to another try, with a
    // new serial and a new random part, up to 100 tries.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".%ld.%u.%u.tmp", static_cast<long>(::getpid()),
                      serial.fetch_add(1), static_cast<unsigned>(std::random_device{}()));
        // For the folder "/" this avoids a doubled slash.
        temp = (folder == "/" ? "" : folder) + "/." + base + suffix;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        *why = std::string("cannot create a file beside it: ") + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, data, size);
    if (!ok) *why = std::string("write failed: ") + std::strerror(errno);
    // When there is no old file, the new file keeps its 0666 mode as reduced by the umask.
    if (ok && exists) {
        // The owner and group are kept where we may (only the superuser gives a file away); the
        // permissions must hold.
        const bool owned = ::fchown(fd, old.st_uid, old.st_gid) == 0;
        (void)owned;
        if (::fchmod(fd, old.st_mode & 07777) != 0) {
            *why = std::string("cannot keep the permissions: ") + std::strerror(errno);
            ok = false;
        }
    }
    if (ok && ::fsync(fd) != 0) {
        *why = std::string("sync failed: ") + std::strerror(errno);
        ok = false;
    }
    // The close still runs after an earlier failure, but only the first reason is kept in `why`.
    if (::close(fd) != 0 && ok) {
        *why = std::string("close failed: ") + std::strerror(errno);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        *why = std::string("rename failed: ") + std::strerror(errno);
        ok = false;
    }
    // Any failure removes only the temporary file; the target keeps its old bytes.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable once the folder is flushed.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool KnownModel(uint8_t model) {
    return GetNativeModelTag(model) != nullptr;
}

// The PCG engine counts models 0 (Tolva) and 1 (Nerimo).
int PcgModelIndex(uint8_t model) {
    // Every model that is not the Tolva maps to 1. The save and PCG-load paths check `KnownModel`
    // before using this index.
    return model == kPmidTolva ? 0 : 1;
}

// Puts back the exception mask on every way out and clears the error state; a reader also
// returns to where it started.
template <class Stream>
class StreamGuard {
public:
    // Exceptions are switched off and the error state cleared, so the stream starts without
    // errors; callers set their own masks afterwards.
    explicit StreamGuard(Stream& s) : mS(s), mMask(s.exceptions()) {
        mS.exceptions(std::ios::goodbit);
        mS.clear();
    }
    // Exceptions are switched off before `clear` and `seekg`, and everything is also caught, so
    // the destructor never throws.
    ~StreamGuard() {
        try {
            mS.exceptions(std::ios::goodbit);
            mS.clear();
            // Only readers rewind; for an output stream this branch is dropped at compile time.
            if constexpr (std::is_base_of_v<std::istream, Stream>) {
                if (mRewind) mS.seekg(mStart);
            }
            mS.clear();
            mS.exceptions(mMask);
        } catch (...) {
        }
    }
    void RewindOnExit(std::istream::pos_type start) {
        mStart = start;
        mRewind = true;
    }

private:
    Stream& mS;
    std::ios::iostate mMask;
    std::istream::pos_type mStart{};
    bool mRewind = false;
};

// Back to the start with no error and no exceptions, for the next attempt at reading.
void Restart(std::istream& is, std::istream::pos_type start) {
    // Exceptions go off first, so a mask left by `LoadBody` cannot make `clear` or `seekg` throw.
    is.exceptions(std::ios::goodbit);
    is.clear();
    is.seekg(start);
}

// `ChunkWrite` patches the native header's size field, which counts every byte after the first 8.
// Every failure, including `ChunkWrite`'s own, leaves with the one fixed text.
void SaveNative(std::ostream& os, uint8_t model, const PERSISTPARAMS* params) {
    if (!CheckNativeSave(model, params)) throw std::runtime_error("save native failed");
    try {
        ChunkWrite file(os);
        if (!SaveStreamNativeHeader(os, model, params) || !SaveStreamNativeBody(os, model, params))
            throw std::runtime_error("save native failed");
        file.Close();
    } catch (const std::exception&) {
        // Stream failures and a stream that cannot seek back to its size fields get the fixed text.
        throw std::runtime_error("save native failed");
    }
}

// Two nested chunks: the inner native file is closed first, so its size field is already written
// when the outer VST chunk measures its own length, which includes the inner file.
void SaveChunk(std::ostream& os, uint8_t model, const PERSISTPARAMS* params) {
    if (!CheckNativeSave(model, params)) throw std::runtime_error("save VST failed");
    try {
        ChunkWrite chunk(os);
        if (!SaveStreamVSTHeader(os, model, params)) throw std::runtime_error("save VST failed");
        ChunkWrite file(os);
        if (!SaveStreamNativeHeader(os, model, params) || !SaveStreamNativeBody(os, model, params))
            throw std::runtime_error("save VST failed");
        file.Close();
        chunk.Close();
    } catch (const std::exception&) {
        throw std::runtime_error("save VST failed");
    }
}

void SavePcg(std::ostream& os, uint8_t model, const PERSISTPARAMS* params) {
    // A PCG kind in `FTYPE` is the PCG engine's kind plus 19; `LoadPcg` adds the 19 back, for
    // engine kinds 2 to 7.
    const int kind = static_cast<int>(params->kind) - 19;
    unsigned char* image = params->image->Bytes();
    const unsigned modelIndex = static_cast<unsigned>(PcgModelIndex(model));
    // The first call, with no buffer, asks for the size. The second call fills the buffer and must
    // report the same size, or the export fails.
    const int size = ConvertQortoPCG(image, modelIndex, nullptr, 0, kind);
    if (size <= 0) throw std::runtime_error("PCG export failed");
    std::vector<char> buffer(static_cast<size_t>(size));
    if (ConvertQortoPCG(image, modelIndex, buffer.data(), size, kind) != size)
        throw std::runtime_error("PCG export failed");
    // `PersistSaveStream` has set failbit and badbit to throw, so a failed write arrives here as
    // `std::ios::failure`.
    try {
        os.write(buffer.data(), size);
    } catch (const std::ios::failure&) {
        throw std::runtime_error("PCG export failed");
    }
}

// Reads the native body after a parsed header; errors of the stream become the given text.
void LoadBody(std::istream& is, const NATIVEHEADER& header, uint8_t model, PERSISTPARAMS* work,
              const char* error) {
    // `LoadNativeBody` takes the body's layout from `work->kind`, so the kind must come from the
    // header first.
    work->kind = header.kind;
    try {
        is.exceptions(kThrowAll);
        if (!LoadNativeBody(is, header, model, work)) throw fileioerror(error);
    } catch (const std::ios::failure&) {
        throw fileioerror(error);
    }
}

bool LoadPcg(std::istream& is, std::istream::pos_type start, uint8_t model, PERSISTPARAMS* work) {
    int pcgKind = 0;
    // Any other PCG kind returns false, so the caller reports an unknown format. The kind is
    // written into `work` before the model is checked.
    if (!GetPCGStreamInfoEx(is, &pcgKind) || pcgKind < 2 || pcgKind > 7) return false;
    work->kind = static_cast<FTYPE>(pcgKind + 19);
    if (!KnownModel(model)) throw fileioerror("invalid argument");
    // The PCG probe has moved the stream, so it goes back to the start. The length is measured
    // from that start, not from the start of the file, and must fit the `int` that the converter
    // takes.
    Restart(is, start);
    is.seekg(0, std::ios::end);
    const std::istream::pos_type end = is.tellg();
    if (!is || end == std::istream::pos_type(-1) || end - start > INT_MAX)
        throw fileioerror("conversion failed");
    const std::streamoff length = end - start;
    is.seekg(start);
    std::vector<char> data(static_cast<size_t>(length));
    is.read(data.data(), length);
    if (is.gcount() != length) throw fileioerror("conversion failed");
    if (!ConvertPCGtoQor(data.data(), static_cast<int>(length), work->image->Bytes(), PcgModelIndex(model)))
        throw fileioerror("conversion failed");
    return true;
}

}  // namespace

// Remembers where the chunk begins; `Close` writes the size 4 bytes after this position.
ChunkWrite::ChunkWrite(std::ostream& os) : mOs(os), mStart(os.tellp()) {
    if (mStart == std::ostream::pos_type(-1)) throw std::runtime_error("stream not seekable");
}

void ChunkWrite::Close() {
    const std::ostream::pos_type end = mOs.tellp();
    if (end == std::ostream::pos_type(-1)) throw std::runtime_error("stream not seekable");
    // The size leaves out the tag and the size field: a chunk from byte 100 to byte 208 stores
    // 100. A span under 8 bytes wraps around to a huge value and is refused by the test below.
    const uint64_t size = static_cast<uint64_t>(end - mStart) - 8;
    if (static_cast<uint64_t>(end - mStart) < 8 || size > UINT32_MAX)
        throw std::runtime_error("chunk too large");
    // The size is written big-endian.
    const char raw[4] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                         static_cast<char>(size >> 8), static_cast<char>(size)};
    mOs.seekp(mStart + static_cast<std::streamoff>(4));
    mOs.write(raw, sizeof(raw));
    // Going back to the old end lets later writes follow the chunk.
    mOs.seekp(end);
    if (!mOs) throw std::runtime_error("stream write failed");
}

bool PersistSaveStream(std::ostream& os, uint8_t model, const PERSISTPARAMS* params) {
    StreamGuard<std::ostream> guard(os);
    try {
        // With these bits set, any write failure reaches the catch below; the guard gives the
        // caller back their own mask.
        os.exceptions(std::ios::badbit | std::ios::failbit);
        if (!params || !params->image || params->kind > FTYPE_PCG_LAST) throw fileioerror("invalid argument");
        const FTYPE kind = params->kind;
        // Native kinds, VST kinds and PCG kinds are tried in that order. A PCG save is only made
        // for a model that has a native tag.
        if (kind >= FTYPE_ALL && kind <= FTYPE_EXTC) {
            SaveNative(os, model, params);
        } else if (kind >= FTYPE_VSTBANK && kind <= FTYPE_VSTMULTI) {
            SaveChunk(os, model, params);
        } else if (kind >= FTYPE_PCG_FIRST && KnownModel(model)) {
            SavePcg(os, model, params);
        } else {
            throw fileioerror("invalid argument");
        }
        return true;
    } catch (const std::exception& e) {
        TRACE("FileIO: Save failed, %s\n", e.what());
    } catch (...) {
        TRACE("FileIO: Save failed, unknown error\n");
    }
    return false;
}

bool PersistSaveStream(const char* path, uint8_t model, const PERSISTPARAMS* params) {
    if (!path || !*path) {
        TRACE("FileIO: Save failed, %s\n", "invalid argument");
        return false;
    }
    // The whole file is made in memory first: a refused save touches nothing on disk.
    std::ostringstream os(std::ios::binary);
    if (!PersistSaveStream(os, model, params)) return false;
    const std::string bytes = std::move(os).str();
    std::string why;
    if (!ReplaceFile(path, bytes.data(), bytes.size(), &why)) {
        TRACE("FileIO: Save failed, %s\n", why.c_str());
        return false;
    }
    return true;
}

bool PersistLoadStream(std::istream& is, uint8_t model, PERSISTPARAMS* params) {
    StreamGuard<std::istream> guard(is);
    try {
        // The stream is rewound to this position on every exit, success included; an unseekable
        // stream is refused.
        const std::istream::pos_type start = is.tellg();
        if (start == std::istream::pos_type(-1)) throw fileioerror("invalid argument");
        guard.RewindOnExit(start);
        if (!params || !params->image) throw fileioerror("invalid argument");

        // The readers below change the image only once everything is read and checked; the caller's
        // other parameters change only when all went well.
        PERSISTPARAMS work = *params;

        bool loaded = false;
        NATIVEHEADER header;
        Restart(is, start);
        // Once a native header parses, a failing body throws at once, with no fallback to VST or
        // PCG. The same holds for a VST header below.
        if (ParseNativeHeader(is, &header)) {
            LoadBody(is, header, model, &work, "load native failed");
            loaded = true;
        }
        if (!loaded) {
            Restart(is, start);
            if (ParseStreamVSTHeader(is)) {
                // A VST chunk must hold a native header straight after its own header.
                if (!ParseNativeHeader(is, &header)) throw fileioerror("load VST failed");
                LoadBody(is, header, model, &work, "load VST failed");
                loaded = true;
            }
        }
        if (!loaded) {
            Restart(is, start);
            work.kind = FTYPE_UNKNOWN;
            loaded = LoadPcg(is, start, model, &work);
        }
        Restart(is, start);
        if (!loaded) throw fileioerror("unknown format");

        *params = work;
        return true;
    } catch (const std::exception& e) {
        TRACE("FileIO: Load failed, %s\n", e.what());
    } catch (...) {
        TRACE("FileIO: Load failed, unknown error\n");
    }
    return false;
}

bool PersistLoadStream(const char* path, uint8_t model, PERSISTPARAMS* params) {
    std::ifstream is;
    if (path) is.open(path, std::ios::binary);
    if (!is.is_open()) {
        TRACE("FileIO: Load failed, %s\n", "invalid argument");
        return false;
    }
    return PersistLoadStream(is, model, params);
}

// The outputs are set to unknown kind and model 0 first, and keep those values when nothing
// matches. After a native or VST match the stream stays just past the native header; after a PCG
// match or no match it is back at the start.
bool PersistFindStreamType(std::istream& is, FTYPE* kind, uint8_t* model) {
    if (kind) *kind = FTYPE_UNKNOWN;
    if (model) *model = 0;
    const std::ios::iostate mask = is.exceptions();
    std::istream::pos_type start = std::istream::pos_type(-1);
    bool found = false;
    try {
        is.exceptions(std::ios::goodbit);
        is.clear();
        start = is.tellg();
        if (start != std::istream::pos_type(-1)) {
            NATIVEHEADER header;
            found = ParseNativeHeader(is, &header);
            if (!found) {
                Restart(is, start);
                found = ParseStreamVSTHeader(is) && ParseNativeHeader(is, &header);
            }
            if (found) {
                if (kind) *kind = header.kind;
                if (model) *model = header.model;
            } else {
                Restart(is, start);
                int pcgKind = 0;
                // A PCG file reports its kind but leaves the model at 0.
                if (GetPCGStreamInfoEx(is, &pcgKind) && pcgKind >= 2 && pcgKind <= 7) {
                    if (kind) *kind = static_cast<FTYPE>(pcgKind + 19);
                    found = true;
                    // A PCG file is loaded from its start: leave the stream there.
                    Restart(is, start);
                }
            }
        }
    } catch (...) {
        found = false;
    }
    try {
        is.clear();
        if (!found && start != std::istream::pos_type(-1)) is.seekg(start);
        is.clear();
        is.exceptions(mask);
    } catch (...) {
    }
    return found;
}

bool PersistFindStreamType(const char* path, FTYPE* kind, uint8_t* model) {
    if (kind) *kind = FTYPE_UNKNOWN;
    if (model) *model = 0;
    std::ifstream is;
    if (path) is.open(path, std::ios::binary);
    return is.is_open() && PersistFindStreamType(is, kind, model);
}

// Returns an empty string when the file's type or model cannot be found, when its model has no
// native tag, or when it matches the current model. Otherwise it returns a question naming the
// file's model.
std::string PersistOtherModelQuestion(const char* path, uint8_t model) {
    FTYPE kind = FTYPE_UNKNOWN;
    uint8_t fileModel = 0;
    if (!PersistFindStreamType(path, &kind, &fileModel) || !KnownModel(fileModel) || fileModel == model)
        return {};
    return "File Contains " + ModelName(fileModel) + " data. Are your sure?";
}

}  // namespace QorX0
