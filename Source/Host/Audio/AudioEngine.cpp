/*
 * Turns the backend's device list into numbered output devices with offered stereo-capable
 * formats, opens the chosen one through IAudioBackend and, on each device period, renders a stereo
 * pair through m_unit into a float scratch buffer and converts it into the device's sample kind at
 * the chosen start channel. startGraph fades in over about 50 ms and stopGraph fades out, waiting
 * for a written period of silence before stopping the stream. CpuLoadWatch keeps per-period
 * processing times in a ring, and a run-loop timer can auto-stop playback when the load reaches
 * its limit. Backend listener calls, which may come on any thread, only ask the shell for idle
 * tasks; state shared with the IO thread (fade, period count, load slots) is kept in atomics.
 */
#include "Host/Audio/AudioEngine.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Linux/RunLoop.h"
#include "Linux/SysTick.h"
#include "Linux/Trace.h"

namespace {

// Rates offered for devices that take any rate. The table must stay ascending, because
// getDeviceInfo stops scanning a range at the first rate above its top.
constexpr double kRateTable[] = {44100, 48000, 64000, 88200, 96000, 128000, 176400, 192000};
// Upper bound on the period shown to the user, whatever the device reports.
constexpr uint32_t kMaxBufferFrames = 8192;
// Stop waits for the fade to reach silence while the device keeps calling: it gives up once no
// period came for the fade's periods, one in flight, one of silence and this margin, and after
// kStopFadeMaxWaitUs in all.
constexpr uint64_t kStopFadeMarginUs = 50000;
// Upper bound on a single stopGraph wait, even while the device keeps calling.
constexpr uint64_t kStopFadeMaxWaitUs = 2000000;
// Auto-stop is ignored during this long after startGraph, so a load spike while starting up does
// not stop playback.
constexpr uint64_t kAutoStopAfterUs = 1000000;

// Texts handed to the error alerts. The first two travel inside the thrown Vintor exceptions.
const char* const kCannotSetFormat = "Cannot set format to audio device.";
const char* const kCannotSetBufferSize = "Cannot set buffer size to audio device.";
const char* const kCannotSetSettings = "Cannot set settings to audio device.";

// Float samples are named apart from integers of the same width.
std::string FormatLabel(const AudioStreamBasicDescription& d) {
    char label[64];
    // The rate is truncated to an int. For example, 24-bit integer stereo at 48000 gives
    // "24Bits/48000Hz/2CH", and 32-bit float gives "32Bits Float/48000Hz/2CH".
    std::snprintf(label, sizeof label, "%dBits%s/%dHz/%dCH", static_cast<int>(d.mBitsPerChannel),
                  (d.mFormatFlags & kAudioFormatFlagIsFloat) ? " Float" : "", static_cast<int>(d.mSampleRate),
                  static_cast<int>(d.mChannelsPerFrame));
    return label;
}

// A number in the stream's default format (as "256", "0.5").
std::string DefaultNumber(double v) {
    char text[32];
    // %g keeps six significant digits, so period sizes print as plain integers (8192 gives
    // "8192").
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

inline float Clip(float x) {
    // Clamps to [-1, 1] so that the integer scalings below stay within their type.
    return x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : x);
}

// Writes one channel of float samples into a device buffer of the given kind, stride in bytes.
void WriteChannel(const float* src, uint8_t* dst, uint32_t frames, size_t stride, SampleKind kind) {
    // Float32 is copied unclipped. Each integer kind is clipped and rounded to nearest by lrint.
    switch (kind) {
        case SampleKind::Float32:
            for (uint32_t i = 0; i < frames; ++i, dst += stride) std::memcpy(dst, &src[i], 4);
            break;
        case SampleKind::S32:
            for (uint32_t i = 0; i < frames; ++i, dst += stride) {
                const int32_t v =
                    static_cast<int32_t>(std::lrint(static_cast<double>(Clip(src[i])) * 2147483647.0));
                std::memcpy(dst, &v, 4);
            }
            break;
        case SampleKind::S24_3:
        case SampleKind::S24_4:
            for (uint32_t i = 0; i < frames; ++i, dst += stride) {
                const int32_t v = static_cast<int32_t>(std::lrint(Clip(src[i]) * 8388607.0f));
                // Little-endian low three bytes of the 24-bit value. For example, -1.0 gives
                // -8388607, which is 0xFF800001 and is written as 01 00 80. S24_4 then adds FF as
                // the sign byte.
                dst[0] = static_cast<uint8_t>(v);
                dst[1] = static_cast<uint8_t>(v >> 8);
                dst[2] = static_cast<uint8_t>(v >> 16);
                if (kind == SampleKind::S24_4) dst[3] = v < 0 ? 0xFF : 0;
            }
            break;
        case SampleKind::S16:
            for (uint32_t i = 0; i < frames; ++i, dst += stride) {
                const int16_t v = static_cast<int16_t>(std::lrint(Clip(src[i]) * 32767.0f));
                std::memcpy(dst, &v, 2);
            }
            break;
    }
}

}  // namespace

std::string IAudioBackend::ErrorText(long code) const {
    // Negative and positive codes give the same text, so -5 and 5 read alike.
    return std::strerror(static_cast<int>(code < 0 ? -code : code));
}

uint64_t HostClockMonotonicNs(void*) {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Nanoseconds of CLOCK_MONOTONIC. The context argument is not used.
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

// ---- CPU load

void CpuLoadWatch::SetSampleRateAndBufferFrameSize(double rate, uint32_t frames) {
    // Zero frames or a non-positive rate leave the previous settings in place.
    if (frames == 0 || rate <= 0) return;
    const double c = rate / frames;  // callbacks per second
    // Turns an average time per period in ns into a fraction of the period: avg × callbacks/s ÷
    // 1e9. For example, 48000/256 gives 187.5 callbacks/s, so an average of 2,666,667 ns gives
    // 0.5.
    m_k.store(c / 1e9);
    // The window is about 1/30 s of periods, at least 1 and at most kMaxWindow. The example above
    // gives int(6.25) = 6.
    const int window = std::max(1, static_cast<int>(c / 30));
    m_window.store(std::min<uint32_t>(static_cast<uint32_t>(window), kMaxWindow));
    // Restarting the count means no load is reported until a whole new window of periods has been
    // recorded.
    m_counter.store(0);
}

void CpuLoadWatch::EndProcess(uint64_t nowNs) {
    const uint32_t n = m_counter.load(std::memory_order_relaxed);
    const uint32_t window = m_window.load(std::memory_order_relaxed);
    // Stores the time since the begin stamp that Process gave BeginProcess, in the ring slot of
    // this period.
    m_slots[n % window].store(nowNs - m_begin, std::memory_order_relaxed);
    // Release pairs with the acquire in GetCPULoad, so a reader that sees the count also sees the
    // slot it covers.
    m_counter.store(n + 1, std::memory_order_release);
}

void CpuLoadWatch::SetIsProcessing(bool on) {
    m_processing.store(on);
    m_counter.store(0);
}

bool CpuLoadWatch::GetCPULoad(float* load) const {
    const uint32_t window = m_window.load();
    // Reports 0 and false while not processing, or until a full window has been filled since the
    // last reset.
    if (!m_processing.load() || m_counter.load(std::memory_order_acquire) < window) {
        *load = 0;
        return false;
    }
    double sum = 0;
    for (uint32_t i = 0; i < window; ++i)
        sum += static_cast<double>(m_slots[i].load(std::memory_order_relaxed));
    *load = static_cast<float>(sum / window * m_k.load());
    return true;
}

// ---- Engine

VintorAudioEngine::VintorAudioEngine(IAudioBackend* backend, IHostShell* shell, HostClockFn clock,
                                     void* clockContext)
    : m_backend(backend), m_shell(shell), m_clock(clock), m_clockContext(clockContext) {
    // The engine is the backend's listener for list, format and clock changes.
    m_backend->SetListener(this);
}

VintorAudioEngine::~VintorAudioEngine() {
    // Stops with a fade and closes the stream before the listener and timer go away, so no
    // callback reaches a half-destroyed engine.
    finishAudio();
    m_backend->SetListener(nullptr);
    if (m_timerLoop && m_timerID) m_timerLoop->RemoveTimer(m_timerID);
}

void VintorAudioEngine::getDeviceInfo(const AudioDeviceDescription& d, OutputDevice* out) const {
    out->backendID = d.id;
    out->name = d.name;
    // "Any rate" is read from the first physical format having rate 0, not from the description's
    // anyRate flag. No formats means false.
    out->anyRate = !d.formats.empty() && d.formats[0].mSampleRate == 0;
    out->hasClockSources = d.hasClockSources;
    out->clockSettable = d.clockSettable;
    out->clockSources = d.clockSources;
    out->periodMin = d.periodMin;
    out->periodMax = std::min(d.periodMax, kMaxBufferFrames);
    std::vector<double> rates;
    if (out->anyRate) {
        for (const auto& range : d.rateRanges)
            for (double r : kRateTable) {
                // For example, the range (44100, 96000) yields 44100, 48000, 64000, 88200 and
                // 96000. Rates already taken from an earlier range are not repeated.
                if (r > range.second) break;
                if (r >= range.first && std::find(rates.begin(), rates.end(), r) == rates.end())
                    rates.push_back(r);
            }
    }
    for (const AudioStreamBasicDescription& f : d.formats) {
        // Only linear PCM with one frame per packet and more than one channel is offered; mono
        // formats are dropped.
        if (f.mFormatID != kAudioFormatLinearPCM || f.mFramesPerPacket != 1 || f.mChannelsPerFrame <= 1)
            continue;
        OfferedStream s;
        // An any-rate format is offered once per collected rate. An any-rate device without rate
        // ranges therefore offers nothing.
        if (out->anyRate) {
            for (double r : rates) {
                s.format = f;
                s.format.mSampleRate = r;
                s.label = FormatLabel(s.format);
                out->formats.push_back(s);
            }
        } else if (f.mSampleRate >= 44100) {
            s.format = f;
            s.label = FormatLabel(f);
            out->formats.push_back(s);
        }
    }
    // Ascending byte order of the labels; the first of equal labels stays first.
    std::stable_sort(out->formats.begin(), out->formats.end(),
                     [](const OfferedStream& a, const OfferedStream& b) { return a.label < b.label; });
}

void VintorAudioEngine::getAllDevices() {
    m_devices.clear();
    std::vector<AudioDeviceDescription> list;
    if (!m_backend->Devices(&list)) {
        // When the list cannot be read, the device list stays empty, an idle task is requested and
        // the current device id is left as it was.
        m_shell->DemandIdleTask(4);
        return;
    }
    for (const AudioDeviceDescription& d : list) {
        // Devices without formats are skipped, so ids are one-based positions among the kept
        // devices and can change on every rebuild.
        if (d.formats.empty()) continue;  // no output stream
        OutputDevice device;
        getDeviceInfo(d, &device);
        device.id = static_cast<uint32_t>(m_devices.size() + 1);
        m_devices.push_back(std::move(device));
    }
    // The current device keeps its id only while the same backend device is at that place.
    if (m_currentDevice) {
        const OutputDevice* d = DeviceByID(m_currentDevice);
        // If the id now names another backend device, the backend id is searched for. The last
        // match wins, and 0 means the open device is no longer listed.
        if (!d || d->backendID != m_currentBackendID) {
            m_currentDevice = 0;
            for (const OutputDevice& dev : m_devices)
                if (dev.backendID == m_currentBackendID) m_currentDevice = dev.id;
        }
    }
}

const OutputDevice& VintorAudioEngine::DeviceAt(int index) const {
    // Index is zero-based. Out of range it throws rather than returning a default.
    if (!((0 <= index) && (index < static_cast<int>(m_devices.size()))))
        throw ZbrIfNotException("(0 <= inDeviceIndex) && (inDeviceIndex < (int)gAudioDeviceList.size())");
    return m_devices[static_cast<size_t>(index)];
}

const OutputDevice* VintorAudioEngine::DeviceByID(uint32_t id) const {
    for (const OutputDevice& d : m_devices)
        if (d.id == id && id != 0) return &d;
    return nullptr;
}

void VintorAudioEngine::GetDeviceName(int index, std::string* name) const {
    *name = DeviceAt(index).name;
}

int VintorAudioEngine::GetDeviceFormatCount(int index) const {
    return static_cast<int>(DeviceAt(index).formats.size());
}

void VintorAudioEngine::GetDeviceFormat(int index, int formatIndex,
                                        AudioStreamBasicDescription* format) const {
    const OutputDevice& d = DeviceAt(index);
    if (!((0 <= formatIndex) && (formatIndex < static_cast<int>(d.formats.size()))))
        throw ZbrIfNotException(
            "(0 <= inFormatIndex) && (inFormatIndex < (int)gAudioDeviceList[inDeviceIndex].formats.size())");
    *format = d.formats[static_cast<size_t>(formatIndex)].format;
}

void VintorAudioEngine::GetDeviceFormatName(int index, int formatIndex, std::string* name) const {
    const OutputDevice& d = DeviceAt(index);
    if (!((0 <= formatIndex) && (formatIndex < static_cast<int>(d.formats.size()))))
        throw ZbrIfNotException(
            "(0 <= inFormatIndex) && (inFormatIndex < (int)gAudioDeviceList[inDeviceIndex].formats.size())");
    *name = d.formats[static_cast<size_t>(formatIndex)].label;
}

uint32_t VintorAudioEngine::getChannelsByAudioAudioDeviceID(uint32_t id, int formatIndex) const {
    const AudioStreamBasicDescription* d = getStreamDescriptionByAudioDeviceIDAndIndex(id, formatIndex);
    return d ? d->mChannelsPerFrame : 0;
}

uint32_t VintorAudioEngine::getAudioDeviceIDbyIndex(int index) const {
    // Out of range gives 0, the "no device" id.
    if (index < 0 || index >= static_cast<int>(m_devices.size())) return 0;
    return m_devices[static_cast<size_t>(index)].id;
}

int VintorAudioEngine::getAudioIndexByAudioDeviceID(uint32_t id) const {
    for (size_t i = 0; i < m_devices.size(); ++i)
        if (m_devices[i].id == id && id != 0) return static_cast<int>(i + 1);
    return 0;
}

int VintorAudioEngine::getAudioDeviceIndexByName(const std::string& name, uint32_t* id) const {
    for (size_t i = 0; i < m_devices.size(); ++i)
        if (m_devices[i].name == name) {
            if (id) *id = m_devices[i].id;
            // The first device with the name gives position plus two (the first device gives 2). 0
            // means no device has that name.
            return static_cast<int>(i + 2);
        }
    if (id) *id = 0;
    return 0;
}

bool VintorAudioEngine::IsDeviceAnyRateAtIndex(int index) const {
    return DeviceAt(index).anyRate;
}

const AudioStreamBasicDescription* VintorAudioEngine::getStreamDescriptionByAudioDeviceIDAndIndex(
    uint32_t id, int formatIndex) const {
    const OutputDevice* d = DeviceByID(id);
    // Returns null for an unknown id or a format index out of range.
    if (!d || formatIndex < 0 || formatIndex >= static_cast<int>(d->formats.size())) return nullptr;
    return &d->formats[static_cast<size_t>(formatIndex)].format;
}

int VintorAudioEngine::getAudioStreamIndexByAudioStreamBasicDescription(
    uint32_t id, const AudioStreamBasicDescription& f) const {
    const OutputDevice* d = DeviceByID(id);
    if (!d) return 0;
    for (size_t i = 0; i < d->formats.size(); ++i)
        if (d->formats[i].format.SameAs(f)) return static_cast<int>(i + 1);
    return 0;
}

void VintorAudioEngine::Device_IsSupportClockSource(uint32_t id, bool* has, bool* settable) const {
    const OutputDevice* d = DeviceByID(id);
    // An unknown or zero id throws.
    if (!d) throw ZbrIfNotException("audioIndex > 0");
    *has = d->hasClockSources;
    *settable = d->clockSettable;
}

void VintorAudioEngine::Device_GetClockSourceIDList(uint32_t id, std::vector<uint32_t>* list) const {
    const OutputDevice* d = DeviceByID(id);
    if (!d) throw ZbrIfNotException("audioIndex > 0");
    *list = d->clockSources;
}

uint32_t VintorAudioEngine::Device_GetCurrentClockSourceID() {
    // 0 without an open stream; a stream without clock support also reports 0.
    return m_stream ? m_stream->CurrentClockSource() : 0;
}

void VintorAudioEngine::Device_SetClockSourceID(uint32_t clockID) {
    if (m_stream) m_stream->SetClockSource(clockID);
}

void VintorAudioEngine::Device_GetBufferFrameSizeRangeInCurrentFormat(uint32_t* min, uint32_t* max,
                                                                      uint32_t* current) const {
    // Without a current device the range falls back to 32 to kMaxBufferFrames. The current period
    // is 0 while nothing is open.
    const OutputDevice* d = DeviceByID(m_currentDevice);
    *min = d ? d->periodMin : 32;
    *max = d ? d->periodMax : kMaxBufferFrames;
    *current = m_bufferFrames;
}

void VintorAudioEngine::uninitializeDevice() {
    if (m_stream) {
        // The stream is only started while playing. After Stop returns, Process is not called
        // again, so the unit can be uninitialized below without racing the IO thread.
        if (m_playing) m_stream->Stop();
        m_stream.reset();
    }
    if (m_playing) {
        m_cpu.SetIsProcessing(false);
        if (m_unit && m_unitInitialized) m_unit->Uninitialize();
        m_unitInitialized = false;
        m_playing = false;
    }
    // m_failure is left as it is, so a reason noted before closing survives.
    m_currentFormat = AudioStreamBasicDescription{};
    m_bufferFrames = 0;
    m_currentDevice = 0;
    m_currentBackendID.clear();
}

void VintorAudioEngine::graphSetOutputDeviceAndStream(uint32_t device, bool anyRate,
                                                      const AudioStreamBasicDescription& format,
                                                      uint32_t bufferFrames, uint32_t startChannel,
                                                      bool setClock, uint32_t clockSourceID,
                                                      bool adoptDeviceBufferSize, bool* failed,
                                                      bool* result) {
    (void)anyRate;  // the backend opens at the format's rate whether or not the device converts
    try {
        // Whatever was open is closed first, so any failure below leaves no device open.
        uninitializeDevice();
        const OutputDevice* d = DeviceByID(device);
        if (!d) throw ZbrIfNotException("audioIndex > 0");
        try {
            // The period must match exactly unless the caller adopts the device's size, in which
            // case the backend picks the nearest.
            m_stream = m_backend->Open(d->backendID, format, bufferFrames, !adoptDeviceBufferSize);
        } catch (const AudioFormatRefused&) {
            NoteFailure(d, "refused the format", FormatLabel(format));
            throw VintorException(kCannotSetFormat);
        } catch (const AudioBufferSizeRefused& e) {
            NoteFailure(d, "refused the buffer size",
                        DefaultNumber(bufferFrames) + " frames; it takes " + DefaultNumber(e.min) + " to " +
                            DefaultNumber(e.max));
            throw VintorSetBufferSizeException(
                kCannotSetBufferSize, "( " + DefaultNumber(e.min) + " - " + DefaultNumber(e.max) + " )");
        } catch (const ZbrMacOSException& e) {
            NoteFailure(d, "could not be opened", m_backend->ErrorText(e.GetErrorCode()));
            throw;
        }
        if (!m_stream) throw ZbrNullException("m_stream");
        m_currentDevice = device;
        m_currentBackendID = d->backendID;
        if (setClock) m_stream->SetClockSource(clockSourceID);
        m_startChannel = startChannel;
        // The engine runs on the stream's actual physical format and period, which may differ from
        // those asked for when the period was not exact.
        InitializeInternalData(m_stream->PhysicalFormat(), m_stream->PeriodFrames());
        m_failure.clear();
        if (failed) *failed = false;
        if (result) *result = true;
        return;
    } catch (const VintorException& e) {
        uninitializeDevice();
        try {
            ShowErrorAlert(e.GetLocalizeKey(), e.GetSecondMessage());
        } catch (const ZbrException&) {
        }
    } catch (const ZbrException& e) {
        TRACE("Audio: %s\n", e.what());
        uninitializeDevice();
        try {
            ShowErrorAlert(kCannotSetSettings, std::string());
        } catch (const ZbrException&) {
        }
    }
    // On failure the out flags are set and the recovery hook is called once. A recovery that
    // re-enters this method fails without recursing and leaves the flags untouched.
    if (!m_recovering) {
        if (failed) *failed = true;
        if (result) *result = false;
        m_recovering = true;
        if (m_recover) m_recover(m_recoverContext);
        m_recovering = false;
    }
}

void VintorAudioEngine::graphSetOutputDeviceToNone() {
    uninitializeDevice();
    // The user chose no device; a recovery after a failure keeps the failure's reason.
    if (!m_recovering) m_failure.clear();
}

void VintorAudioEngine::NoteFailure(const OutputDevice* device, const std::string& what,
                                    const std::string& reason) {
    // For example: The audio device "X" refused the buffer size: 100 frames; it takes 32 to 8192.
    m_failure = "The audio device \"" + (device ? device->name : std::string()) + "\" " + what;
    if (!reason.empty()) m_failure += ": " + reason;
    m_failure += ".";
    TRACE("Audio: %s\n", m_failure.c_str());
}

std::string VintorAudioEngine::WhyNotPlaying() const {
    // A noted failure comes first, then an open device (empty text), then the reason no device is
    // in use.
    if (!m_failure.empty()) return m_failure;
    if (m_currentDevice != 0) return std::string();
    if (m_devices.empty()) return "No audio output device was found: ALSA lists no sound card that plays.";
    return "No audio output device is chosen: choose one in Audio > Settings.";
}

void VintorAudioEngine::InitializeInternalData(const AudioStreamBasicDescription& format, uint32_t frames) {
    m_currentFormat = format;
    m_bufferFrames = frames;
    m_deviceChannels = format.mChannelsPerFrame;
    m_interleaved = !(format.mFormatFlags & kAudioFormatFlagIsNonInterleaved);
    // m_currentFormat and the period are already replaced when an unsupported sample kind throws
    // here.
    if (!SampleKindOf(format, &m_sampleKind)) throw ZbrIfNotException("SampleKindOf(format)");
    // Only channels the device has are located; the other stays -1 and gets nothing.
    for (int i = 0; i < 2; ++i) {
        const uint32_t ch = m_startChannel + static_cast<uint32_t>(i);
        if (ch < m_deviceChannels) {
            // For example, on a 4-channel device with start channel 2, interleaved output puts
            // left and right at channels 2 and 3 of buffer 0. Non-interleaved output uses buffers
            // 2 and 3. Start channel 3 leaves right unlocated.
            m_loc[i].buffer = m_interleaved ? 0 : static_cast<int>(ch);
            m_loc[i].channel = m_interleaved ? static_cast<int>(ch) : 0;
        } else {
            m_loc[i] = ChannelLocation{};
        }
    }
    // A two-channel float scratch buffer of one period, at least one frame long.
    m_temp = std::make_unique<ZbrAudioBufferList>(2, 1, static_cast<int>(std::max<uint32_t>(frames, 1)));
    if (m_cycleListener) m_cycleListener->SetSampleRateAndBufferFrameSize(format.mSampleRate, frames);
    m_cpu.SetSampleRateAndBufferFrameSize(format.mSampleRate, frames);
    // The load timer is installed once, on the first run loop found current.
    if (!m_timerLoop && RunLoop::Current()) InstallCpuTimer(RunLoop::Current());
}

void VintorAudioEngine::InstallCpuTimer(RunLoop* loop) {
    // Repeated calls keep the first loop and timer.
    if (m_timerLoop) return;
    m_timerLoop = loop;
    m_timerID = loop->AddTimer(this, 100, [this](RunLoop::TimerMessage) { CpuTimerTick(); });
}

void VintorAudioEngine::CpuTimerTick() {
    // Nothing happens unless auto-stop is enabled.
    if (!m_cpu.AutoStop()) return;
    float load = 0;
    m_cpu.GetCPULoad(&load);
    // The load is rounded to a percent (0.795 gives 80) and compared with the limit. An unfilled
    // window reads 0 and never stops playback.
    if (static_cast<int>(100.0f * load + 0.5f) >= m_cpu.Limit()) {
        try {
            InternalAudioStop();
        } catch (const ZbrException&) {
        }
    }
}

void VintorAudioEngine::Process(void* const* buffers, uint32_t bufferCount, uint32_t frames) {
    // Runs on the device's IO thread.
    if (!buffers || bufferCount == 0 || !m_temp) return;
    const uint64_t begin = Now();
    m_cpu.BeginProcess(begin);
    if (m_cycleListener) m_cycleListener->InProcess(begin);
    // Never more than the scratch buffer holds.
    const uint32_t n = std::min(frames, m_bufferFrames);
    float* left = m_temp->Buffer(0);
    float* right = m_temp->Buffer(1);
    if (m_unit) {
        // A failing render returns at once: device buffers stay as they came, and neither the
        // period count nor the load slot is updated.
        if (m_unit->Render(left, right, n) != 0) return;
    } else {
        std::fill(left, left + n, 0.0f);
        std::fill(right, right + n, 0.0f);
    }
    bool silent = false;
    if (m_fading.load(std::memory_order_relaxed)) {
        float gain = m_fadeGain.load(std::memory_order_relaxed);
        // The gain applied is the one before this period's step, so fade-in never applies more
        // than 1.0.
        for (uint32_t i = 0; i < n; ++i) {
            left[i] *= gain;
            right[i] *= gain;
        }
        // For example, 256 frames at 48 kHz give a step of 5333/50000, about 0.107. Fade-in takes
        // about ten periods to pass 1.0.
        const float step = m_fadeStep.load(std::memory_order_relaxed);
        if (m_fadingToStart.load(std::memory_order_relaxed)) {
            gain += step;
            if (gain > 1.0f) m_fading.store(false, std::memory_order_relaxed);
        } else {
            // Silent only when this whole period was scaled by a gain of 0.
            silent = gain <= 0.0f;
            gain = std::max(0.0f, gain - step);
        }
        m_fadeGain.store(gain, std::memory_order_release);
    }
    WriteOutput(buffers, bufferCount, std::min(frames, n));
    // The fade out is complete once a period of silence has gone to the device.
    if (silent) m_fadedOut.store(true, std::memory_order_release);
    m_periodsProcessed.fetch_add(1, std::memory_order_relaxed);
    m_cpu.EndProcess(Now());
}

void VintorAudioEngine::WriteOutput(void* const* buffers, uint32_t bufferCount, uint32_t frames) {
    // Interleaved buffers step over a whole frame of all device channels; per-channel buffers step
    // over one sample.
    const size_t bytes = SampleBytes(m_sampleKind);
    const size_t stride = m_interleaved ? bytes * m_deviceChannels : bytes;
    // Channels other than the chosen pair stay silent.
    for (uint32_t b = 0; b < bufferCount; ++b)
        if (buffers[b]) std::memset(buffers[b], 0, stride * frames);
    for (int i = 0; i < 2; ++i) {
        const ChannelLocation& loc = m_loc[i];
        if (loc.buffer < 0 || static_cast<uint32_t>(loc.buffer) >= bufferCount || !buffers[loc.buffer])
            continue;
        // Offset to the channel's sample within the first frame of its buffer.
        uint8_t* dst = static_cast<uint8_t*>(buffers[loc.buffer]) + static_cast<size_t>(loc.channel) * bytes;
        WriteChannel(m_temp->Buffer(i), dst, frames, stride, m_sampleKind);
    }
}

void VintorAudioEngine::startGraph() {
    // Already playing: nothing happens.
    if (m_playing) return;
    if (!m_stream) throw ZbrNullException("currentAudioDeviceID");
    if (m_unit && !m_unitInitialized) {
        // The unit is initialized once per opened format, at its rate and period.
        if (!m_unit->Initialize(m_currentFormat.mSampleRate, m_bufferFrames)) throw ZbrMacOSException(-1);
        m_unitInitialized = true;
    }
    // The step is the period's share of 50 ms, so a fade lasts about 50 ms whatever the period.
    m_fadeStep.store(static_cast<float>(m_bufferFrames * 1000000.0 / m_currentFormat.mSampleRate / 50000.0));
    m_fadeGain.store(0.0f);
    m_fadingToStart.store(true);
    m_fading.store(true);
    // Start time for the auto-stop grace period.
    m_startTimeUs = Now() / 1000;
    // If the device fails to start, the unit is uninitialized and the failure is noted before
    // throwing, so WhyNotPlaying can explain it.
    if (!m_stream->Start(this)) {
        if (m_unit) m_unit->Uninitialize();
        m_unitInitialized = false;
        NoteFailure(DeviceByID(m_currentDevice), "did not start", std::string());
        throw ZbrMacOSException(-5);  // EIO
    }
    m_failure.clear();
    m_playing = true;
    m_cpu.SetIsProcessing(true);
}

bool VintorAudioEngine::stopGraph() {
    // Returns whether it was playing, so callers know whether to restart.
    if (!m_playing) return false;
    m_fadedOut.store(false);
    m_fadeGain.store(1.0f);
    m_fadingToStart.store(false);
    m_fading.store(true);
    const double rate = m_currentFormat.mSampleRate;
    const double periodUs = rate > 0 ? m_bufferFrames * 1000000.0 / rate : 0.0;
    const float step = m_fadeStep.load();
    // For example, with a step of 0.107 and a 5333 µs period, 10 fade periods plus 2 give 64000
    // µs; adding the margin gives 114000 µs, capped at 2 s.
    const double periods = (step > 0.0f ? std::ceil(1.0 / step) : 0.0) + 2.0;
    const uint64_t waitUs =
        std::min<uint64_t>(kStopFadeMaxWaitUs, static_cast<uint64_t>(periods * periodUs) + kStopFadeMarginUs);
    // A device that still calls, if late (a loaded machine), gets its fade; one that made no call
    // for the whole expected fade has stopped calling.
    const uint64_t start = MonotonicMicroseconds();
    uint64_t seen = m_periodsProcessed.load(std::memory_order_relaxed), lastCall = start;
    // Polls every millisecond. It waits on while periods keep coming, and gives up after waitUs
    // without a new period or after 2 s in all.
    for (;;) {
        if (m_fadedOut.load(std::memory_order_acquire)) break;
        const uint64_t now = MonotonicMicroseconds();
        const uint64_t periodsNow = m_periodsProcessed.load(std::memory_order_relaxed);
        if (periodsNow != seen) seen = periodsNow, lastCall = now;
        if (now - lastCall >= waitUs || now - start >= kStopFadeMaxWaitUs) break;
        timespec ts{0, 1000000};
        nanosleep(&ts, nullptr);
    }
    // The device plays out what it holds (the end of the fade) before it stops.
    if (m_stream) m_stream->Stop();
    m_cpu.SetIsProcessing(false);
    m_playing = false;
    // Uninitialized only after Stop, once Process can no longer run.
    if (m_unit && m_unitInitialized) m_unit->Uninitialize();
    m_unitInitialized = false;
    return true;
}

void VintorAudioEngine::InternalAudioStop() {
    // Within the first second after start it does nothing.
    if (Now() / 1000 - m_startTimeUs < kAutoStopAfterUs) return;
    if (stopGraph()) {
        m_shell->AudioAutoStopped();
        ShowNoteAlert("Device was auto stoped.");
    }
}

void VintorAudioEngine::finishAudio() {
    try {
        // Fades out first. Any exception is ignored so the device is always closed afterwards.
        stopGraph();
    } catch (const ZbrException&) {
    }
    uninitializeDevice();
}

void VintorAudioEngine::DeviceFormatChangedTask() {
    if (!m_stream) return;
    const AudioStreamBasicDescription f = m_stream->PhysicalFormat();
    const uint32_t frames = m_stream->PeriodFrames();
    // The change is ignored when the format and period already match.
    if (f.SameAs(m_currentFormat) && frames == m_bufferFrames) return;
    bool wasPlaying = false;
    try {
        // Stops with a fade, rebuilds the channel map, scratch buffer and load window for the new
        // format, then restarts if it was playing. Failures are only traced.
        wasPlaying = stopGraph();
        InitializeInternalData(f, frames);
        if (wasPlaying) startGraph();
    } catch (const ZbrException& e) {
        TRACE("Audio: taking the device's new format failed: %s\n", e.what());
    }
}

void VintorAudioEngine::AudioDeviceListChanged() {
    // May run on any thread, so it only asks the shell for an idle task that does the work.
    m_shell->DemandIdleTask(6);
}

void VintorAudioEngine::AudioDeviceFormatChanged() {
    m_shell->DemandIdleTask(9);
}

void VintorAudioEngine::AudioDeviceClockChanged() {
    m_shell->DemandIdleTask(8);
}
