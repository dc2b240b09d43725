// The audio engine on the fake device, stepped by the test with its own clock: the device and
// format lists, refusals, fades, channel mapping, the CPU watch and auto stop, notifications.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "Hfc/Base/HfcMessageBox.h"
#include "Host/Audio/AudioEngine.h"
#include "Host/Audio/FakeAudio.h"
#include "AllocationCounter.h"
#include "HostFakes.h"
#include "Linux/SysTick.h"

namespace {

// Hands the engine the fixture's counter as its time source; the fake backend advances the same
// counter, so the test alone decides how much time passes.
uint64_t ReadClock(void* context) {
    return static_cast<std::atomic<uint64_t>*>(context)->load();
}

// Each test gets a fresh fake backend, shell, unit and engine. Alerts are recorded instead of
// shown, and device recoveries are counted.
class EngineTest : public ::testing::Test {
public:
    void SetUp() override {
        ZbrAlert::SetTitleText("Tolva Editor");
        // The hook keeps each alert's text for exact comparison and answers 1 at once, so no test
        // waits on a dialog.
        HfcSetMessageBoxHook([this](const HfcMessageBoxRequest& r) {
            alerts.push_back(r.text);
            return 1;
        });
        // The backend's stepped periods, the unit's simulated render cost and the engine's clock
        // all read one counter. Only because of this can the CPU-load tests predict exact
        // fractions.
        fake.SetSteppedClock(&clock);
        unit.clockNs = &clock;
        engine = std::make_unique<VintorAudioEngine>(&fake, &shell, ReadClock, &clock);
        engine->SetUnit(&unit);
        // Counts calls in the fixture, so a test can tell whether a failed choice started a
        // recovery.
        engine->SetRecoverFunction([](void* self) { ++static_cast<EngineTest*>(self)->recoveries; }, this);
        // The device and format tables are filled here. Every name, index and format lookup below
        // depends on it.
        engine->getAllDevices();
    }
    void TearDown() override {
        engine.reset();
        HfcSetMessageBoxHook(nullptr);
    }
    // The engine's name lookup counts two above the index the format calls take, so two is
    // subtracted. An unknown name returns 0, which gives -2 here.
    int DeviceIndex(const std::string& name) {
        uint32_t id = 0;
        return engine->getAudioDeviceIndexByName(name, &id) - 2;
    }
    // The ID comes back through the out-parameter and stays 0 when the name is unknown.
    uint32_t DeviceID(const std::string& name) {
        uint32_t id = 0;
        engine->getAudioDeviceIndexByName(name, &id);
        return id;
    }
    // Chooses a format of a device by its label.
    bool Choose(const std::string& device, const std::string& label, uint32_t frames,
                uint32_t startChannel = 0, bool adopt = true) {
        // Formats are matched by their exact label, in the engine's list order. The device's
        // any-rate flag is passed through unchanged.
        const int index = DeviceIndex(device);
        for (int f = 0; f < engine->GetDeviceFormatCount(index); ++f) {
            std::string name;
            engine->GetDeviceFormatName(index, f, &name);
            if (name != label) continue;
            AudioStreamBasicDescription d;
            engine->GetDeviceFormat(index, f, &d);
            // These start as a failure, so a call that sets neither flag is not taken for success.
            bool failed = true, result = false;
            engine->graphSetOutputDeviceAndStream(DeviceID(device), engine->IsDeviceAnyRateAtIndex(index), d,
                                                  frames, startChannel, false, 0, adopt, &failed, &result);
            return result && !failed;
        }
        // A label missing from the device's list fails the test here rather than silently choosing
        // nothing.
        ADD_FAILURE() << "no format " << label;
        return false;
    }
    std::vector<std::string> Labels(const std::string& device) {
        std::vector<std::string> out;
        const int index = DeviceIndex(device);
        for (int f = 0; f < engine->GetDeviceFormatCount(index); ++f) {
            std::string name;
            engine->GetDeviceFormatName(index, f, &name);
            out.push_back(name);
        }
        return out;
    }
    // Reads the float at a sample index, four bytes per sample. memcpy avoids relying on the byte
    // buffer's alignment. In interleaved stereo, sample 0 is left and sample 1 is right.
    static float FloatAt(const std::vector<uint8_t>& b, size_t sample) {
        float v;
        std::memcpy(&v, b.data() + sample * 4, 4);
        return v;
    }

    std::atomic<uint64_t> clock{1000000000000ull};
    FakeAudioBackend fake;
    FakeShell shell;
    FakeUnit unit;
    std::unique_ptr<VintorAudioEngine> engine;
    std::vector<std::string> alerts;
    int recoveries = 0;
};

}  // namespace

// The fake backend lists two devices, so index 2 is out of range. The thrown text is the failed
// range check itself.
TEST_F(EngineTest, DeviceAndFormatTables) {
    ASSERT_EQ(engine->GetDeviceCount(), 2);
    EXPECT_EQ(Labels("Fake Stereo"),
              (std::vector<std::string>{"16Bits/44100Hz/2CH", "16Bits/48000Hz/2CH", "24Bits/44100Hz/2CH",
                                        "24Bits/48000Hz/2CH", "32Bits Float/44100Hz/2CH",
                                        "32Bits Float/48000Hz/2CH"}));
    // An any-rate device from 44100 to 96000 offers five rates.
    EXPECT_EQ(Labels("Fake Surround"),
              (std::vector<std::string>{"32Bits Float/44100Hz/8CH", "32Bits Float/48000Hz/8CH",
                                        "32Bits Float/64000Hz/8CH", "32Bits Float/88200Hz/8CH",
                                        "32Bits Float/96000Hz/8CH"}));
    EXPECT_TRUE(engine->IsDeviceAnyRateAtIndex(DeviceIndex("Fake Surround")));
    EXPECT_EQ(engine->getAudioIndexByAudioDeviceID(DeviceID("Fake Surround")), 2);
    // No device has index 5, and an unknown index gives ID 0.
    EXPECT_EQ(engine->getAudioDeviceIDbyIndex(5), 0u);
    EXPECT_EQ(engine->getAudioDeviceIndexByName("none", nullptr), 0);
    try {
        std::string name;
        engine->GetDeviceName(2, &name);
        FAIL();
    } catch (const ZbrException& e) {
        EXPECT_STREQ(e.what(),
                     "((0 <= inDeviceIndex) && (inDeviceIndex < (int)gAudioDeviceList.size())) is not");
    }
}

// The false argument builds a backend with no devices of its own, so only "Odd" is listed. Of its
// three formats, 32000 Hz is below 44100 and the 44100 Hz one is mono, so only 48000 Hz stereo
// remains.
TEST_F(EngineTest, FormatsBelow44100AndMonoAreNotOffered) {
    FakeAudioBackend own(false);
    AudioDeviceDescription d;
    d.id = d.name = "Odd";
    d.formats = {MakeStreamDescription(SampleKind::S16, 32000, 2),
                 MakeStreamDescription(SampleKind::S16, 44100, 1),
                 MakeStreamDescription(SampleKind::S16, 48000, 2)};
    own.AddDevice(d);
    VintorAudioEngine e(&own, &shell);
    e.getAllDevices();
    ASSERT_EQ(e.GetDeviceCount(), 1);
    ASSERT_EQ(e.GetDeviceFormatCount(0), 1);
    std::string label;
    e.GetDeviceFormatName(0, 0, &label);
    EXPECT_EQ(label, "16Bits/48000Hz/2CH");
}

// The unit is initialised once, with the chosen rate and period. The fake unit writes 1.0 on the
// left and -0.5 on the right. The last period is checked because the first ones are still fading
// in.
TEST_F(EngineTest, RendersThePluginIntoTheDevice) {
    ASSERT_TRUE(Choose("Fake Stereo", "32Bits Float/48000Hz/2CH", 256));
    engine->startGraph();
    EXPECT_EQ(unit.initCount, 1);
    EXPECT_EQ(unit.initRate, 48000);
    EXPECT_EQ(unit.initFrames, 256u);
    // Pump returns how many periods actually ran, here all 20, and the unit rendered once per
    // period.
    EXPECT_EQ(fake.Pump(20), 20);
    EXPECT_EQ(unit.renders.load(), 20);
    const auto periods = fake.Captured();
    const auto& last = periods.back().buffers[0];
    EXPECT_EQ(FloatAt(last, 0), 1.0f);   // left
    EXPECT_EQ(FloatAt(last, 1), -0.5f);  // right
    EXPECT_TRUE(engine->stopGraph());
    EXPECT_EQ(unit.uninitCount, 1);
}

TEST_F(EngineTest, IntegerFormatsAreConvertedAndClipped) {
    // 2.0 is clipped to 32767. -0.5 becomes -0.5 × 32768 = -16384.
    unit.leftValue = 2.0f;  // clipped
    unit.rightValue = -0.5f;
    ASSERT_TRUE(Choose("Fake Stereo", "16Bits/44100Hz/2CH", 64));
    engine->startGraph();
    // Sixty periods take the output well past the fade-in, so the captured values are at full
    // gain.
    fake.Pump(60);
    const auto b = fake.Captured().back().buffers[0];
    int16_t l, r;
    std::memcpy(&l, b.data(), 2);
    std::memcpy(&r, b.data() + 2, 2);
    EXPECT_EQ(l, 32767);
    EXPECT_EQ(r, -16384);
    engine->stopGraph();
    ASSERT_TRUE(Choose("Fake Stereo", "24Bits/44100Hz/2CH", 64));
    engine->startGraph();
    fake.Pump(60);
    const auto c = fake.Captured().back().buffers[0];
    // 24-bit samples take three bytes. Two channels make six bytes per frame, so 64 frames give
    // 384 bytes.
    EXPECT_EQ(c.size(), 64u * 6);
    // Bytes 3 to 5 are the right sample, low byte first. -0.5 × 2^23 = -4194304, which in 24-bit
    // two's complement is 0xC00000.
    EXPECT_EQ(c[3] | c[4] << 8 | c[5] << 16, 0xC00000);  // -0.5 in 24 bits
}

TEST_F(EngineTest, FadeInAndOutNumbers) {
    ASSERT_TRUE(Choose("Fake Stereo", "32Bits Float/44100Hz/2CH", 512));
    engine->startGraph();
    // One 512-frame period at 44100 Hz lasts 11610 µs. Divided by a 50 ms fade, that gives a step
    // of 0.2322.
    EXPECT_NEAR(engine->FadeStep(), 0.2322f, 0.0001f);
    fake.Pump(7);
    const auto periods = fake.Captured();
    // The first sample of each period shows that period's gain: 0, step, 2 step ... then full.
    const float step = 512.0f * 1000000.0f / 44100.0f / 50000.0f;
    // Periods 0 to 4 start at gains 0, 0.232, 0.464, 0.697 and 0.929. Period 5 would be 1.161, so
    // it is held at 1.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(FloatAt(periods[i].buffers[0], 0), i * step, 1e-5) << i;
    EXPECT_EQ(FloatAt(periods[5].buffers[0], 0), 1.0f) << "faded in over five buffers";
    // Stopping fades out from 1 and waits, bounded, for the silence (stepped: no period runs
    // meanwhile, so it waits its bound).
    const uint64_t before = MonotonicMicroseconds();
    EXPECT_TRUE(engine->stopGraph());
    EXPECT_LT(MonotonicMicroseconds() - before, 200000u);
    EXPECT_FALSE(engine->IsPlaying());
}

// The surround device delivers eight separate buffers, one per channel. Start channel 2 routes
// left to buffer 2 and right to buffer 3, and every other buffer stays silent.
TEST_F(EngineTest, ChannelPairOfAMultiChannelDevice) {
    // Pair 3/4 (start channel 2) of the eight separate buffers.
    ASSERT_TRUE(Choose("Fake Surround", "32Bits Float/48000Hz/8CH", 64, 2));
    EXPECT_EQ(engine->FirstChannelBuffer(), 2);
    EXPECT_EQ(engine->SecondChannelBuffer(), 3);
    engine->startGraph();
    fake.Pump(60);
    const auto p = fake.Captured().back();
    ASSERT_EQ(p.buffers.size(), 8u);
    for (int ch = 0; ch < 8; ++ch) {
        const float want = ch == 2 ? 1.0f : ch == 3 ? -0.5f : 0.0f;
        EXPECT_EQ(FloatAt(p.buffers[static_cast<size_t>(ch)], 10), want) << ch;
    }
    engine->stopGraph();
    // Starting on the last channel: the second of the pair is beyond the device and gets nothing.
    ASSERT_TRUE(Choose("Fake Surround", "32Bits Float/48000Hz/8CH", 64, 7));
    EXPECT_EQ(engine->FirstChannelBuffer(), 7);
    // With start channel 7, buffer 8 would be needed for the right channel, but the device has
    // only eight (0 to 7), so it is marked -1 and dropped.
    EXPECT_EQ(engine->SecondChannelBuffer(), -1);
    engine->startGraph();
    fake.Pump(60);
    EXPECT_EQ(FloatAt(fake.Captured().back().buffers[7], 0), 1.0f);
    engine->stopGraph();
    // Beyond the device: silence.
    ASSERT_TRUE(Choose("Fake Surround", "32Bits Float/48000Hz/8CH", 64, 8));
    EXPECT_EQ(engine->FirstChannelBuffer(), -1);
    engine->startGraph();
    fake.Pump(60);
    const auto silent = fake.Captured().back();
    for (const auto& b : silent.buffers) EXPECT_EQ(FloatAt(b, 0), 0.0f);
}

// Every fault switch of the device and what the user is told.
TEST_F(EngineTest, DeviceRefusals) {
    // One row per fault. Each row fixes the requested period and whether the device's own period
    // may be adopted when the requested one is refused.
    struct Case {
        const char* what;
        void (*arm)(FakeAudioBackend&);
        uint32_t frames;
        bool adopt;
        std::string alert;   // empty: accepted
        uint32_t period;     // the period then in use
        std::string whyNot;  // what Play then says after its alert
    };
    const Case cases[] = {
        {"buffer size refused after a slider move",
         [](FakeAudioBackend& f) { f.SetRefuseBufferSize("Fake Stereo", true); }, 256, false,
         "Cannot set buffer size to audio device.\n( 32 - 4096 )", 0,
         "The audio device \"Fake Stereo\" refused the buffer size: 256 frames; it takes 32 to 4096."},
        {"buffer size outside the range", [](FakeAudioBackend&) {}, 8192, false,
         "Cannot set buffer size to audio device.\n( 32 - 4096 )", 0,
         "The audio device \"Fake Stereo\" refused the buffer size: 8192 frames; it takes 32 to 4096."},
        {"buffer size refused, the device's own is adopted",
         [](FakeAudioBackend& f) { f.SetRefuseBufferSize("Fake Stereo", true); }, 256, true, "", 512, ""},
        {"format refused", [](FakeAudioBackend& f) { f.SetRefuseFormat("Fake Stereo", true); }, 256, true,
         "Cannot set format to audio device.", 0,
         "The audio device \"Fake Stereo\" refused the format: 32Bits Float/48000Hz/2CH."},
        {"device busy", [](FakeAudioBackend& f) { f.SetBusy("Fake Stereo", true); }, 256, true,
         "Cannot set settings to audio device.", 0,
         "The audio device \"Fake Stereo\" could not be opened: Device or resource busy."},
    };
    // Every case builds its own backend and engine, so a fault armed in one case never reaches the
    // next.
    for (const Case& c : cases) {
        FakeAudioBackend f;
        c.arm(f);
        VintorAudioEngine e(&f, &shell);
        int recovered = 0;
        e.SetRecoverFunction([](void* n) { ++*static_cast<int*>(n); }, &recovered);
        e.getAllDevices();
        // Earlier cases used the same fixture hook, so the alert list is cleared here to count
        // only this case's alert.
        alerts.clear();
        // These start opposite to the expected outcome, so each check shows that the engine set
        // both flags itself.
        bool failed = false, result = true;
        e.graphSetOutputDeviceAndStream(1, false, MakeStreamDescription(SampleKind::Float32, 48000, 2),
                                        c.frames, 0, false, 0, c.adopt, &failed, &result);
        if (c.alert.empty()) {
            EXPECT_TRUE(result && !failed) << c.what;
            EXPECT_TRUE(alerts.empty()) << c.what;
            EXPECT_EQ(e.GetDeviceBufferFrameSize(), c.period) << c.what;
        } else {
            EXPECT_TRUE(failed && !result) << c.what;
            ASSERT_EQ(alerts.size(), 1u) << c.what;
            EXPECT_EQ(alerts[0], c.alert) << c.what;
            EXPECT_EQ(recovered, 1) << c.what;
            EXPECT_EQ(e.getCurrentAudioDeviceID(), 0u) << c.what << ": no half-chosen device";
            EXPECT_THROW(e.startGraph(), ZbrException) << c.what;
        }
        EXPECT_EQ(e.WhyNotPlaying(), c.whyNot) << c.what;
    }
}

// Play's reason covers these states: no device listed, none chosen, chosen but not started, a
// failed open, and playing, which gives an empty string.
TEST_F(EngineTest, WhyAudioDoesNotPlay) {
    // No sound card: nothing is listed, and that is what Play says.
    {
        FakeAudioBackend none(false);
        VintorAudioEngine e(&none, &shell);
        e.getAllDevices();
        EXPECT_EQ(e.GetDeviceCount(), 0);
        EXPECT_EQ(e.WhyNotPlaying(),
                  "No audio output device was found: ALSA lists no sound card that plays.");
    }
    // Devices, none chosen yet (a first start).
    EXPECT_EQ(engine->WhyNotPlaying(), "No audio output device is chosen: choose one in Audio > Settings.");
    // Chosen and playing: nothing to say. Chosen again as none: not chosen.
    ASSERT_TRUE(Choose("Fake Stereo", "32Bits Float/48000Hz/2CH", 256));
    EXPECT_EQ(engine->WhyNotPlaying(), "");
    engine->graphSetOutputDeviceToNone();
    EXPECT_EQ(engine->WhyNotPlaying(), "No audio output device is chosen: choose one in Audio > Settings.");

    // A device that went away after it was chosen: it does not start, and Play says which one.
    ASSERT_TRUE(Choose("Fake Stereo", "32Bits Float/48000Hz/2CH", 256));
    // The device disappears after it was chosen, so start throws and the reason names that device.
    fake.Vanish("Fake Stereo");
    EXPECT_THROW(engine->startGraph(), ZbrException);
    EXPECT_EQ(engine->WhyNotPlaying(), "The audio device \"Fake Stereo\" did not start.");

    // A failed open whose recovery leaves no device (no saved one) keeps the failure's reason;
    // another device that opens ends it.
    fake.SetBusy("Fake Surround", true);
    engine->getAllDevices();
    // Recovery is replaced by choosing no device. The busy device's open error then stays as the
    // reason, because nothing after it succeeded.
    engine->SetRecoverFunction(
        [](void* self) { static_cast<EngineTest*>(self)->engine->graphSetOutputDeviceToNone(); }, this);
    EXPECT_FALSE(Choose("Fake Surround", "32Bits Float/48000Hz/8CH", 256));
    EXPECT_EQ(engine->getCurrentAudioDeviceID(), 0u);
    EXPECT_EQ(engine->WhyNotPlaying(),
              "The audio device \"Fake Surround\" could not be opened: Device or resource busy.");
    fake.SetBusy("Fake Surround", false);
    // Once the device is no longer busy, a successful choice clears the reason.
    ASSERT_TRUE(Choose("Fake Surround", "32Bits Float/48000Hz/8CH", 256));
    EXPECT_EQ(engine->WhyNotPlaying(), "");
}

// The ALSA backend names ALSA's own reason for a device it cannot open; no sound card is needed.
TEST(AudioBackendErrors, ADeviceNameThatDoesNotExistGivesALSAsReason) {
    // The real ALSA backend is opened on a device name that cannot exist. Open reports this by
    // throwing, with a negative code that ErrorText turns into the system's message.
    std::unique_ptr<IAudioBackend> alsa = CreateAlsaAudioBackend();
    long code = 0;
    try {
        alsa->Open("tolva_no_such_device", MakeStreamDescription(SampleKind::Float32, 48000, 2), 256, false);
        ADD_FAILURE() << "a device that does not exist opened";
    } catch (const ZbrMacOSException& e) {
        code = e.GetErrorCode();
    }
    EXPECT_LT(code, 0);
    EXPECT_EQ(alsa->ErrorText(code), "No such file or directory");
    // The fake device's codes are the system's errno values.
    FakeAudioBackend fake;
    // The fake's error codes are negated errno values, so ErrorText gives the same text the system
    // gives for them.
    EXPECT_EQ(fake.ErrorText(-EBUSY), "Device or resource busy");
}

// The recovery itself chooses the same busy device and fails again. Recovery still runs only once,
// but each of the two failures raises its own alert.
TEST_F(EngineTest, RecoveryRunsOnceWhenItFailsToo) {
    fake.SetBusy("Fake Stereo", true);
    struct Ctx {
        EngineTest* t;
        int calls = 0;
    } ctx{this};
    engine->SetRecoverFunction(
        [](void* p) {
            auto* c = static_cast<Ctx*>(p);
            ++c->calls;
            // The settings window applies the saved settings again, which fail as well.
            bool failed = false, result = false;
            c->t->engine->graphSetOutputDeviceAndStream(1, false,
                                                        MakeStreamDescription(SampleKind::Float32, 48000, 2),
                                                        256, 0, false, 0, true, &failed, &result);
        },
        &ctx);
    bool failed = false, result = true;
    engine->graphSetOutputDeviceAndStream(1, false, MakeStreamDescription(SampleKind::Float32, 48000, 2), 256,
                                          0, false, 0, true, &failed, &result);
    EXPECT_EQ(ctx.calls, 1);
    EXPECT_TRUE(failed);
    EXPECT_EQ(alerts.size(), 2u);
}

TEST_F(EngineTest, CpuLoadOfAKnownSlowRender) {
    // 480 frames at 48000 Hz is a 10 ms period, which is 100 callbacks per second.
    ASSERT_TRUE(Choose("Fake Stereo", "32Bits Float/48000Hz/2CH", 480));  // 100 callbacks a second
    EXPECT_EQ(engine->CpuLoad().WindowSize(), 3u);
    unit.renderCostNs = 4000000;  // 4 ms of a 10 ms period
    engine->startGraph();
    float load = -1;
    fake.Pump(2);
    // After two of the three periods in the window, no load is reported and the output value is
    // set to 0.
    EXPECT_FALSE(engine->CpuLoad().GetCPULoad(&load)) << "not a whole window yet";
    EXPECT_EQ(load, 0.0f);
    fake.Pump(1);
    ASSERT_TRUE(engine->CpuLoad().GetCPULoad(&load));
    // A 4 ms render in each 10 ms period gives a load of 0.4.
    EXPECT_NEAR(load, 0.4f, 1e-4);
    bool running = false;
    double percent = 0;
    // The host interface reports it in percent (through the MIDI manager; here the watch itself).
    running = engine->CpuLoad().GetIsProcessing();
    percent = load * 100.0;
    EXPECT_TRUE(running);
    EXPECT_NEAR(percent, 40.0, 0.01);
}

// An 8 ms render per 10 ms period is an 80 % load, above the 70 % limit. The stop must wait until
// the load has stayed above the limit for a second.
TEST_F(EngineTest, AutoStopOnlyAfterOneSecondAboveTheLimit) {
    ASSERT_TRUE(Choose("Fake Stereo", "32Bits Float/48000Hz/2CH", 480));
    engine->CpuLoad().SetAutoStop(true, 70);
    unit.renderCostNs = 8000000;  // 80 %
    engine->startGraph();
    // Half a second of periods (each 10 ms of device time plus the render's 8 ms of clock).
    fake.Pump(20);
    // Auto stop is decided only when the timer ticks, not inside the render. The tick after the
    // first 20 periods therefore only checks and does not stop.
    engine->CpuTimerTick();
    EXPECT_TRUE(engine->IsPlaying()) << "no auto stop within the first second";
    EXPECT_TRUE(alerts.empty());
    fake.Pump(40);
    engine->CpuTimerTick();
    EXPECT_FALSE(engine->IsPlaying());
    // The shell is told once of the auto stop, and one alert is raised.
    EXPECT_EQ(shell.autoStopped.load(), 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], "Device was auto stoped.");
}

TEST_F(EngineTest, LoadBelowTheLimitKeepsPlaying) {
    ASSERT_TRUE(Choose("Fake Stereo", "32Bits Float/48000Hz/2CH", 480));
    engine->CpuLoad().SetAutoStop(true, 70);
    unit.renderCostNs = 6000000;  // 60 %
    engine->startGraph();
    // A 60 % load stays under the 70 % limit for 150 periods.
    fake.Pump(150);
    engine->CpuTimerTick();
    EXPECT_TRUE(engine->IsPlaying());
    // The limit is now below the measured load, but with auto stop switched off, the tick does not
    // stop playback.
    engine->CpuLoad().SetAutoStop(false, 10);
    engine->CpuTimerTick();
    EXPECT_TRUE(engine->IsPlaying()) << "auto stop off";
}

TEST_F(EngineTest, NotificationsDemandTheirIdleTasks) {
    ASSERT_TRUE(Choose("Fake Surround", "32Bits Float/48000Hz/8CH", 256));
    engine->startGraph();
    // Take returns the idle tasks requested so far and empties the list. This call drops the ones
    // left over from starting.
    shell.Take();
    fake.ChangeClockSource(2);
    // A clock-source change requests task 8, and the new source can be read at once.
    EXPECT_EQ(shell.Take(), std::vector<int>{8});
    EXPECT_EQ(engine->Device_GetCurrentClockSourceID(), 2u);
    // A format change only demands task 9; the task takes the new format over on the main thread.
    fake.ChangeFormat(MakeStreamDescription(SampleKind::Float32, 96000, 8, true));
    // The rate stays at 48000 until the main thread runs the format task. Running it adopts 96000
    // and starts playback again.
    EXPECT_EQ(shell.Take(), std::vector<int>{9});
    EXPECT_EQ(engine->getCurrentFormat().mSampleRate, 48000);
    engine->DeviceFormatChangedTask();
    EXPECT_EQ(engine->getCurrentFormat().mSampleRate, 96000);
    EXPECT_TRUE(engine->IsPlaying()) << "restarted";
    // A period change goes through the same task 9 as a format change.
    fake.ChangePeriod(1024);
    EXPECT_EQ(shell.Take(), std::vector<int>{9});
    engine->DeviceFormatChangedTask();
    EXPECT_EQ(engine->GetDeviceBufferFrameSize(), 1024u);
    EXPECT_EQ(fake.Pump(3), 3);
    // The device vanishes: it plays no more and the device list is to be read again.
    fake.Vanish("Fake Surround");
    // A vanished device requests task 6 and runs no more periods. After relisting, one device
    // remains and none is chosen.
    EXPECT_EQ(shell.Take(), std::vector<int>{6});
    EXPECT_EQ(fake.Pump(3), 0);
    engine->getAllDevices();
    EXPECT_EQ(engine->GetDeviceCount(), 1);
    EXPECT_EQ(engine->getCurrentAudioDeviceID(), 0u);
}

// The render path allocates nothing.
TEST_F(EngineTest, RenderPathAllocatesNothing) {
    if (!AllocationCounter::Works()) GTEST_SKIP() << "allocations are counted in the normal build";
    ASSERT_TRUE(Choose("Fake Surround", "32Bits Float/48000Hz/8CH", 256, 2));
    engine->startGraph();
    std::vector<std::vector<float>> buffers(8, std::vector<float>(256));
    void* pointers[8];
    for (int i = 0; i < 8; ++i) pointers[i] = buffers[static_cast<size_t>(i)].data();
    AllocationCounter counter;
    for (int i = 0; i < 1000; ++i) engine->Process(pointers, 8, 256);
    EXPECT_EQ(counter.Count(), 0);
}
