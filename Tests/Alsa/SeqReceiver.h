#pragma once
// A sequencer client of a test's or a benchmark's own, with one port that takes what is sent to it as
// an interface's port does, and keeps every exclusive byte it receives.
#include <alsa/asoundlib.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "Linux/MidiIO/Alsa/AlsaBackend.h"

namespace AlsaTest {

// Hands every event the client receives to onEvent, on the calling thread, until stop is set.
template <class F>
void ReadSeqEvents(snd_seq_t* seq, const std::atomic<bool>& stop, F onEvent) {
    while (!stop.load()) {
        pollfd fds[4];
        const int n = snd_seq_poll_descriptors(seq, fds, 4, POLLIN);
        poll(fds, static_cast<nfds_t>(n), 20);
        snd_seq_event_t* ev = nullptr;
        while (snd_seq_event_input(seq, &ev) >= 0 && ev != nullptr) onEvent(*ev);
    }
}

class SeqReceiver {
public:
    SeqReceiver() {
        if (snd_seq_open(&m_seq, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
            m_seq = nullptr;
            return;
        }
        snd_seq_set_client_name(m_seq, "Paced Interface");
        snd_seq_set_client_pool_input(m_seq, 2000);
        m_port = snd_seq_create_simple_port(m_seq, "Paced Interface In",
                                            SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                            SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_HARDWARE);
        if (m_port >= 0) m_thread = std::thread([this] { Read(); });
    }
    ~SeqReceiver() {
        m_stop.store(true);
        if (m_thread.joinable()) m_thread.join();
        if (m_seq) snd_seq_close(m_seq);
    }
    bool Ok() const { return m_seq != nullptr && m_port >= 0; }
    uint32_t Handle() const { return AlsaEndpointHandle(snd_seq_client_id(m_seq), m_port); }
    std::vector<uint8_t> Bytes() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_bytes;
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_bytes.size();
    }
    // Waits until at least count bytes came; false when they did not within the time limit.
    bool WaitFor(size_t count, int timeoutMs = 20000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Count() < count) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Waits until nothing more has come for a while (what was sent has been read).
    void WaitQuiet() {
        size_t last = Count();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const size_t now = Count();
            if (now == last) return;
            last = now;
        }
    }

private:
    void Read() {
        ReadSeqEvents(m_seq, m_stop, [this](const snd_seq_event_t& ev) {
            if (ev.type != SND_SEQ_EVENT_SYSEX) return;
            const auto* p = static_cast<const uint8_t*>(ev.data.ext.ptr);
            std::lock_guard<std::mutex> lock(m_lock);
            m_bytes.insert(m_bytes.end(), p, p + ev.data.ext.len);
        });
    }

    snd_seq_t* m_seq = nullptr;
    int m_port = -1;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::vector<uint8_t> m_bytes;
    std::thread m_thread;
};

}  // namespace AlsaTest
