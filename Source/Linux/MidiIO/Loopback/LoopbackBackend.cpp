/*
 * Simulates a MIDI backend in process. Endpoints are registered by handle. Bytes injected on a
 * source are queued and delivered by a worker thread to each input and input port attached to that
 * source. Bytes sent to a destination are logged, passed to an optional listener and copied back
 * into the queue for each source connected to it. m_lock guards the endpoint map, queue,
 * attachments and logs; the worker holds a second, recursive delivery lock for a whole delivery,
 * so closing an input or port on another thread waits for it. m_wake rouses the worker on new
 * packets or shutdown, and m_progress is set when the worker goes idle and after sends, so polling
 * waiters re-check.
 */
#include "Linux/MidiIO/Loopback/LoopbackBackend.h"

#include <algorithm>
#include <utility>

#include "Linux/SysTick.h"

namespace {
// Waits on an event in short slices so that conditions kept under another lock are re-checked.
constexpr unsigned kSliceMs = 2;
// The listener calls this thread is inside, innermost last: a loopback and a destination each.
thread_local std::vector<std::pair<const CMidiLoopback*, uint32_t>> t_listenerCalls;
}  // namespace

// Handle returned by OpenInput, tied to one source; its destructor unregisters it, so the worker
// stops calling its sink.
class CMidiLoopback::Input final : public IMidiBackendInput {
public:
    Input(CMidiLoopback* owner, uint32_t source, IMidiPacketSink* sink)
        : owner(owner), source(source), sink(sink) {}
    ~Input() override { owner->DetachInput(this); }

    CMidiLoopback* owner;
    uint32_t source;
    IMidiPacketSink* sink;
};

// Input that is bound to no source when opened; sources are added and dropped through
// ConnectSource and DisconnectSource, and each change is logged as a subscription under the port's
// name.
class CMidiLoopback::Port final : public IMidiBackendInputPort {
public:
    Port(CMidiLoopback* owner, IMidiPacketSink* sink, std::string name)
        : owner(owner), sink(sink), name(std::move(name)) {}
    ~Port() override { owner->DetachPort(this); }
    bool ConnectSource(uint32_t source) override { return owner->ConnectPort(this, source); }
    void DisconnectSource(uint32_t source) override { owner->DisconnectPort(this, source); }

    CMidiLoopback* owner;
    IMidiPacketSink* sink;
    std::string name;
    std::vector<uint32_t> sources;  // under the owner's lock
};

// Carries only the owner and destination handle, so a destination removed later is handled by
// Send; SendShort turns the result into true only for Ok.
class CMidiLoopback::Output final : public IMidiBackendOutput {
public:
    Output(CMidiLoopback* owner, uint32_t destination) : m_owner(owner), m_destination(destination) {}

    bool SendShort(const uint8_t* bytes, size_t length) override {
        return m_owner->Send(m_destination, bytes, length, false, 0) == MidiSendResult::Ok;
    }
    MidiSendResult SendExclusive(const uint8_t* bytes, size_t length, unsigned timeoutMs) override {
        return m_owner->Send(m_destination, bytes, length, true, timeoutMs);
    }

private:
    CMidiLoopback* m_owner;
    uint32_t m_destination;
};

// If the worker fails to start, m_running stays false, and injected packets are queued but never
// delivered.
CMidiLoopback::CMidiLoopback() {
    m_wake.Create();
    m_progress.Create();
    m_running = true;
    if (!m_thread.Run(this)) m_running = false;
}

// The run flag is cleared under the lock so the worker sees it at its next check, and m_wake
// breaks its wait; packets still queued are dropped, since the worker checks the flag before each
// one.
CMidiLoopback::~CMidiLoopback() {
    m_lock.Lock();
    m_running = false;
    m_lock.Unlock();
    m_wake.Set();
    m_thread.Join();
}

// Each call takes the next counter value as its handle and appends it to m_order, which keeps List
// in creation order; the device string is stored only when withDevice is set, and m_setupListeners
// is notified after m_lock is released.
uint32_t CMidiLoopback::AddEndpoint(const std::string& device, const std::string& name, bool withDevice,
                                    bool isSource) {
    m_lock.Lock();
    const uint32_t handle = m_nextHandle++;
    Endpoint& e = m_endpoints[handle];
    e.info.handle = handle;
    e.info.hasDevice = withDevice;
    e.info.device = withDevice ? device : std::string();
    e.info.name = name;
    e.isSource = isSource;
    m_order.push_back(handle);
    m_lock.Unlock();
    m_setupListeners.Notify();
    return handle;
}

uint32_t CMidiLoopback::AddSource(const std::string& device, const std::string& name, bool withDevice) {
    return AddEndpoint(device, name, withDevice, true);
}

uint32_t CMidiLoopback::AddDestination(const std::string& device, const std::string& name, bool withDevice) {
    return AddEndpoint(device, name, withDevice, false);
}

// Marks the endpoint removed instead of erasing it; an unknown or already-removed handle changes
// nothing and sends no notification, so each removal is announced once.
void CMidiLoopback::RemoveEndpoint(uint32_t handle) {
    m_lock.Lock();
    auto it = m_endpoints.find(handle);
    const bool removed = it != m_endpoints.end() && !it->second.removed;
    if (removed) it->second.removed = true;
    m_lock.Unlock();
    if (removed) m_setupListeners.Notify();
}

// Later sends to the destination then queue a copy for the source. Only destinations accept
// connections, and the source is not checked: repeating the same pair makes each send queue two
// copies, and packets for an unknown or removed source are dropped by the worker.
void CMidiLoopback::Connect(uint32_t destination, uint32_t source) {
    m_lock.Lock();
    auto it = m_endpoints.find(destination);
    if (it != m_endpoints.end() && !it->second.isSource) it->second.connectedSources.push_back(source);
    m_lock.Unlock();
}

std::vector<MidiEndpoint> CMidiLoopback::List(bool sources) {
    std::vector<MidiEndpoint> list;
    m_lock.Lock();
    for (uint32_t handle : m_order) {
        // operator[] never inserts here, because each handle in m_order was added to the map
        // together with it.
        const Endpoint& e = m_endpoints[handle];
        if (e.isSource == sources && !e.removed) list.push_back(e.info);
    }
    m_lock.Unlock();
    return list;
}

std::vector<MidiEndpoint> CMidiLoopback::Sources() {
    return List(true);
}

std::vector<MidiEndpoint> CMidiLoopback::Destinations() {
    return List(false);
}

// Returns null for a null sink or a handle that is unknown, removed or a destination; the open is
// logged in m_opened, which keeps the entry after the input closes.
std::unique_ptr<IMidiBackendInput> CMidiLoopback::OpenInput(uint32_t source, IMidiPacketSink* sink,
                                                            const char* portName) {
    m_lock.Lock();
    auto it = m_endpoints.find(source);
    const bool ok = sink && it != m_endpoints.end() && it->second.isSource && !it->second.removed;
    std::unique_ptr<Input> input;
    if (ok) {
        input = std::make_unique<Input>(this, source, sink);
        m_inputs.push_back(input.get());
        m_opened.push_back(OpenedPort{source, true, portName ? portName : ""});
    }
    m_lock.Unlock();
    return input;
}

std::unique_ptr<IMidiBackendOutput> CMidiLoopback::OpenOutput(uint32_t destination, const char* portName) {
    return OpenOutputAs(destination, portName ? portName : "", true);
}

std::unique_ptr<IMidiBackendOutput> CMidiLoopback::OpenUnconnectedOutput(uint32_t destination) {
    return OpenOutputAs(destination, "", false);
}

// The connected flag is only recorded in the open log; unknown, removed or source handles give
// null.
std::unique_ptr<IMidiBackendOutput> CMidiLoopback::OpenOutputAs(uint32_t destination, const std::string& name,
                                                                bool connected) {
    m_lock.Lock();
    auto it = m_endpoints.find(destination);
    const bool ok = it != m_endpoints.end() && !it->second.isSource && !it->second.removed;
    if (ok) m_opened.push_back(OpenedPort{destination, false, name, connected});
    m_lock.Unlock();
    if (!ok) return nullptr;
    return std::make_unique<Output>(this, destination);
}

// A port starts with no sources and is logged under handle 0; a null sink gives null.
std::unique_ptr<IMidiBackendInputPort> CMidiLoopback::OpenInputPort(IMidiPacketSink* sink,
                                                                    const char* portName) {
    if (!sink) return nullptr;
    auto port = std::make_unique<Port>(this, sink, portName ? portName : "");
    m_lock.Lock();
    m_ports.push_back(port.get());
    m_opened.push_back(OpenedPort{0, true, port->name});
    m_lock.Unlock();
    return port;
}

// Returns true for any live source, even one already connected, but adds it to the port and logs a
// subscription only the first time.
bool CMidiLoopback::ConnectPort(Port* port, uint32_t source) {
    m_lock.Lock();
    auto it = m_endpoints.find(source);
    const bool ok = it != m_endpoints.end() && it->second.isSource && !it->second.removed;
    if (ok && std::find(port->sources.begin(), port->sources.end(), source) == port->sources.end()) {
        port->sources.push_back(source);
        m_subscriptions.push_back(Subscription{port->name, source, true});
    }
    m_lock.Unlock();
    return ok;
}

void CMidiLoopback::DisconnectPort(Port* port, uint32_t source) {
    // Waits for a delivery in progress, as closing an input does.
    m_deliveryLock.Lock();
    m_lock.Lock();
    // Only an existing connection is removed and logged; a source the port never had changes
    // nothing.
    auto it = std::find(port->sources.begin(), port->sources.end(), source);
    if (it != port->sources.end()) {
        port->sources.erase(it);
        m_subscriptions.push_back(Subscription{port->name, source, false});
    }
    m_lock.Unlock();
    m_deliveryLock.Unlock();
}

// Runs from the Port destructor: logs a disconnect for every source the port still holds, then
// drops it from m_ports so no later delivery reaches it.
void CMidiLoopback::DetachPort(Port* port) {
    // Same lock order as the worker, delivery lock and then m_lock; taking them the other way
    // round could deadlock against a delivery.
    m_deliveryLock.Lock();
    m_lock.Lock();
    for (uint32_t source : port->sources) m_subscriptions.push_back(Subscription{port->name, source, false});
    port->sources.clear();
    m_ports.erase(std::remove(m_ports.begin(), m_ports.end(), port), m_ports.end());
    m_lock.Unlock();
    m_deliveryLock.Unlock();
}

std::vector<CMidiLoopback::Subscription> CMidiLoopback::GetSubscriptions() {
    m_lock.Lock();
    std::vector<Subscription> out = m_subscriptions;
    m_lock.Unlock();
    return out;
}

void CMidiLoopback::DetachInput(Input* input) {
    // Waits for a delivery in progress (or is inside it, on the delivery thread: the lock is recursive).
    m_deliveryLock.Lock();
    m_lock.Lock();
    m_inputs.erase(std::remove(m_inputs.begin(), m_inputs.end(), input), m_inputs.end());
    m_lock.Unlock();
    m_deliveryLock.Unlock();
}

std::vector<CMidiLoopback::OpenedPort> CMidiLoopback::GetOpenedPorts() {
    m_lock.Lock();
    std::vector<OpenedPort> opened = m_opened;
    m_lock.Unlock();
    return opened;
}

// Counts inputs opened on the source plus ports connected to it, each port at most once, since
// ConnectPort never stores a source twice.
size_t CMidiLoopback::InputCount(uint32_t source) {
    m_lock.Lock();
    size_t n = static_cast<size_t>(std::count_if(m_inputs.begin(), m_inputs.end(),
                                                 [&](const Input* in) { return in->source == source; }));
    for (const Port* port : m_ports)
        n += static_cast<size_t>(std::count(port->sources.begin(), port->sources.end(), source));
    m_lock.Unlock();
    return n;
}

// ---- Input side

void CMidiLoopback::Inject(uint32_t source, const void* bytes, size_t length, unsigned delayUs) {
    // Null or empty data is ignored. The packet is due delayUs after the later of its injection
    // time and the previous packet's due time.
    if (!bytes || length == 0) return;
    const auto* b = static_cast<const uint8_t*>(bytes);
    m_lock.Lock();
    m_queue.push_back(
        Packet{source, std::vector<uint8_t>(b, b + length), delayUs, MonotonicMicroseconds(), 0});
    m_lock.Unlock();
    m_wake.Set();
}

// Undelayed, and receivedNs is passed to the sinks as the receive time; a zero stamp falls back to
// MidiReceiveTimeNs at delivery.
void CMidiLoopback::InjectStamped(uint32_t source, const void* bytes, size_t length, uint64_t receivedNs) {
    if (!bytes || length == 0) return;
    const auto* b = static_cast<const uint8_t*>(bytes);
    m_lock.Lock();
    m_queue.push_back(
        Packet{source, std::vector<uint8_t>(b, b + length), 0, MonotonicMicroseconds(), receivedNs});
    m_lock.Unlock();
    m_wake.Set();
}

// Pieces share one injection time, so their delays add up: 10 bytes with pieceSize 4 and delayUs
// 1000 give pieces of 4, 4 and 2, due 1000, 2000 and 3000 us after now if nothing is pending. A
// zero pieceSize is rejected because the loop would not advance.
void CMidiLoopback::InjectSplit(uint32_t source, const void* bytes, size_t length, size_t pieceSize,
                                unsigned delayUs) {
    if (!bytes || pieceSize == 0) return;
    const auto* b = static_cast<const uint8_t*>(bytes);
    const uint64_t now = MonotonicMicroseconds();
    m_lock.Lock();
    for (size_t at = 0; at < length; at += pieceSize) {
        const size_t n = std::min(pieceSize, length - at);
        m_queue.push_back(Packet{source, std::vector<uint8_t>(b + at, b + at + n), delayUs, now, 0});
    }
    m_lock.Unlock();
    m_wake.Set();
}

// Goes to the inputs and ports of portsOf, but sinks are told sender is the origin; a zero sender
// falls back to portsOf.
void CMidiLoopback::InjectForeign(uint32_t portsOf, uint32_t sender, const void* bytes, size_t length) {
    if (!bytes || length == 0) return;
    const auto* b = static_cast<const uint8_t*>(bytes);
    m_lock.Lock();
    m_queue.push_back(
        Packet{portsOf, std::vector<uint8_t>(b, b + length), 0, MonotonicMicroseconds(), 0, sender});
    m_lock.Unlock();
    m_wake.Set();
}

// Arms a loss on a source: the next afterBytes delivered bytes pass, the following dropBytes are
// discarded, possibly across packets, and the sinks hear OnMidiInputLost once the drop is
// complete. A new call replaces a pending loss, and a zero dropBytes disarms it.
void CMidiLoopback::LoseInput(uint32_t source, size_t afterBytes, size_t dropBytes) {
    m_lock.Lock();
    auto it = m_endpoints.find(source);
    if (it != m_endpoints.end()) {
        it->second.loseAfter = afterBytes;
        it->second.loseBytes = dropBytes;
    }
    m_lock.Unlock();
}

// Idle needs an empty queue and the worker back in its wait; m_delivering stays true between
// packets, so a packet popped but still being delivered counts as busy.
bool CMidiLoopback::WaitIdle(unsigned timeoutMs) {
    const uint64_t deadline = MonotonicMicroseconds() + uint64_t{timeoutMs} * 1000;
    for (;;) {
        m_lock.Lock();
        const bool idle = m_queue.empty() && !m_delivering;
        m_lock.Unlock();
        if (idle) return true;
        if (MonotonicMicroseconds() >= deadline) return false;
        m_progress.Wait(kSliceMs);
    }
}

long CMidiLoopback::ThreadProc() {
    for (;;) {
        m_lock.Lock();
        if (!m_running) {
            m_lock.Unlock();
            return 0;
        }
        // Only here is m_delivering cleared and m_progress set, so WaitIdle reports idle only
        // after the last delivery has returned.
        if (m_queue.empty()) {
            m_delivering = false;
            m_lock.Unlock();
            m_progress.Set();
            m_wake.Wait(XEvent::INFINITE_WAIT);
            continue;
        }
        m_delivering = true;
        // Chained delays keep order and spacing: injected at 1000 us with a 500 us delay gives due
        // 1500; a second packet injected at 1100 with 500 gives max(1500, 1100) + 500 = 2000.
        const uint64_t due = std::max(m_lastDue, m_queue.front().injectedUs) + m_queue.front().delayUs;
        m_lock.Unlock();

        const uint64_t now = MonotonicMicroseconds();
        if (now < due) {
            // Rounds up to whole milliseconds, so 1500 us left waits 2 ms and a remainder under 1
            // ms never becomes a zero wait.
            m_wake.Wait(static_cast<unsigned>((due - now + 999) / 1000));
            continue;  // re-checks the run flag and the due time
        }

        m_lock.Lock();
        Packet packet = std::move(m_queue.front());
        m_queue.pop_front();
        m_lock.Unlock();
        // Only this thread reads or writes m_lastDue, so it is kept outside the lock.
        m_lastDue = due;

        // Held until every sink call for this packet returns, so closing or disconnecting on other
        // threads waits for it.
        m_deliveryLock.Lock();
        m_lock.Lock();
        auto ep = m_endpoints.find(packet.source);
        // Targets are collected under m_lock but called after it is released, so sinks may call
        // back into this object.
        const bool live = ep != m_endpoints.end() && !ep->second.removed;
        std::vector<Input*> targets;
        std::vector<Port*> ports;
        if (live) {
            for (Input* in : m_inputs)
                if (in->source == packet.source) targets.push_back(in);
            for (Port* port : m_ports)
                if (std::find(port->sources.begin(), port->sources.end(), packet.source) !=
                    port->sources.end())
                    ports.push_back(port);
        }
        // A loss asked for: the bytes kept before it, the notice, the bytes kept after it.
        std::vector<uint8_t> after;
        bool tellLost = false;
        if (live && ep->second.loseBytes > 0) {
            Endpoint& e = ep->second;
            // With loseAfter 3 and loseBytes 2, an 8-byte packet keeps bytes 0 to 2, drops 3 and
            // 4, and leaves 5 to 7 in after. A 4-byte packet would instead drop only byte 3, leave
            // loseBytes at 1 with lost set, and the next packet would lose its first byte and
            // carry the notice.
            size_t keep = std::min(e.loseAfter, packet.bytes.size());
            e.loseAfter -= keep;
            size_t at = keep;
            if (e.loseAfter == 0) {
                const size_t drop = std::min(e.loseBytes, packet.bytes.size() - at);
                e.loseBytes -= drop;
                at += drop;
                if (drop > 0) e.lost = true;
                if (e.loseBytes == 0 && e.lost) {
                    after.assign(packet.bytes.begin() + static_cast<long>(at), packet.bytes.end());
                    tellLost = true;
                    e.lost = false;
                }
            }
            // Bytes before the drop; when this is empty, tell delivers nothing.
            packet.bytes.resize(keep);
        }
        m_lock.Unlock();
        // Foreign injections report their own sender; other packets report the source.
        const uint32_t sender = packet.sender ? packet.sender : packet.source;
        const auto tell = [&](IMidiPacketSink* sink, const std::vector<uint8_t>& bytes, bool lost) {
            if (lost) {
                sink->OnMidiInputLost();
            } else if (!bytes.empty()) {
                sink->OnMidiPacketFrom(sender, packet.stampNs ? packet.stampNs : MidiReceiveTimeNs(),
                                       bytes.data(), bytes.size());
            }
        };
        const auto deliver = [&](const std::vector<uint8_t>& bytes, bool lost) {
            for (Input* in : targets) {
                // An earlier sink may have closed this input from inside its call.
                m_lock.Lock();
                const bool attached = std::find(m_inputs.begin(), m_inputs.end(), in) != m_inputs.end();
                m_lock.Unlock();
                if (attached) tell(in->sink, bytes, lost);
            }
            for (Port* port : ports) {
                // An earlier sink may have closed the port, or disconnected the source, from inside
                // its call.
                m_lock.Lock();
                const bool attached = std::find(m_ports.begin(), m_ports.end(), port) != m_ports.end() &&
                                      std::find(port->sources.begin(), port->sources.end(), packet.source) !=
                                          port->sources.end();
                m_lock.Unlock();
                if (attached) tell(port->sink, bytes, lost);
            }
        };
        // Each sink sees the bytes before the loss, then the notice, then the bytes after it; each
        // pass covers all inputs, then all ports.
        deliver(packet.bytes, false);
        if (tellLost) {
            deliver({}, true);
            deliver(after, false);
        }
        m_deliveryLock.Unlock();
    }
}

// ---- Output side

MidiSendResult CMidiLoopback::Send(uint32_t destination, const uint8_t* bytes, size_t length, bool exclusive,
                                   unsigned timeoutMs) {
    // Each pass holds m_lock only briefly, so a hanging exclusive send does not block other calls;
    // null or empty data is refused at once.
    if (!bytes || length == 0) return MidiSendResult::Refused;
    const uint64_t start = MonotonicMicroseconds();
    for (;;) {
        m_lock.Lock();
        auto it = m_endpoints.find(destination);
        // With m_vanishedTakeSends set, a send to a removed destination is still accepted and
        // logged but reaches no listener or connected source; sendFails still refuses it.
        if (it != m_endpoints.end() && it->second.removed && !it->second.sendFails &&
            m_vanishedTakeSends.load()) {
            m_sent.push_back(Sent{destination, exclusive, std::vector<uint8_t>(bytes, bytes + length),
                                  MonotonicMicroseconds()});
            m_lock.Unlock();
            m_progress.Set();
            return MidiSendResult::Ok;
        }
        if (it == m_endpoints.end() || it->second.removed || it->second.sendFails) {
            m_lock.Unlock();
            return MidiSendResult::Refused;
        }
        Endpoint& e = it->second;
        // Only exclusive sends hang. Each slice re-reads the endpoint, so a later removal or
        // sendFails is seen within one slice, and clearing the switch lets the send complete.
        if (exclusive && e.neverCompletes) {
            m_lock.Unlock();
            // Hangs like an interface that never reports completion, until the time runs out or
            // the switch is turned off.
            if (timeoutMs != IMidiBackendOutput::kNoTimeLimit &&
                MonotonicMicroseconds() - start >= uint64_t{timeoutMs} * 1000)
                return MidiSendResult::Timeout;
            m_progress.Wait(kSliceMs);
            continue;
        }
        // Logged before the listener runs, so WaitSent can return while a listener call is still
        // in progress.
        m_sent.push_back(Sent{destination, exclusive, std::vector<uint8_t>(bytes, bytes + length),
                              MonotonicMicroseconds()});
        IListener* listener = e.listener;
        // Raised under m_lock before it is released, so SetListener cannot miss a call that is
        // about to start.
        if (listener) ++e.listenerCalls;
        const uint64_t now = MonotonicMicroseconds();
        // Each connected source gets its own undelayed copy; a duplicate entry gives a duplicate
        // packet.
        for (uint32_t source : e.connectedSources)
            m_queue.push_back(Packet{source, std::vector<uint8_t>(bytes, bytes + length), 0, now, 0});
        const bool queued = !e.connectedSources.empty();
        m_lock.Unlock();
        if (queued) m_wake.Set();
        m_progress.Set();
        if (listener) {
            // The thread-local record lets SetListener, called from inside this call on this
            // thread, skip waiting for a call that could not end first.
            t_listenerCalls.emplace_back(this, destination);
            listener->OnLoopbackSend(destination, bytes, length, exclusive);
            t_listenerCalls.pop_back();
            m_lock.Lock();
            --e.listenerCalls;  // endpoints stay in the map once added
            m_lock.Unlock();
            m_progress.Set();
        }
        return MidiSendResult::Ok;
    }
}

std::vector<CMidiLoopback::Sent> CMidiLoopback::GetSent() {
    m_lock.Lock();
    std::vector<Sent> sent = m_sent;
    m_lock.Unlock();
    return sent;
}

// A moved-from vector is valid but unspecified, so it is cleared to start a fresh log.
std::vector<CMidiLoopback::Sent> CMidiLoopback::TakeSent() {
    m_lock.Lock();
    std::vector<Sent> sent = std::move(m_sent);
    m_sent.clear();
    m_lock.Unlock();
    return sent;
}

// Counts every logged send not yet taken, including earlier ones, so count is a total rather than
// a number of new sends.
bool CMidiLoopback::WaitSent(size_t count, unsigned timeoutMs) {
    const uint64_t deadline = MonotonicMicroseconds() + uint64_t{timeoutMs} * 1000;
    for (;;) {
        m_lock.Lock();
        const bool enough = m_sent.size() >= count;
        m_lock.Unlock();
        if (enough) return true;
        if (MonotonicMicroseconds() >= deadline) return false;
        m_progress.Wait(kSliceMs);
    }
}

// On return, no other thread is still inside a call to the old listener for this destination.
// Unknown handles are ignored, and m_lock is dropped each slice so those calls can finish their
// decrement.
void CMidiLoopback::SetListener(uint32_t destination, IListener* listener) {
    // A listener replaced from inside its own call (or a nested one) waits for no call of this thread.
    const auto own = static_cast<unsigned>(
        std::count(t_listenerCalls.begin(), t_listenerCalls.end(),
                   std::make_pair(static_cast<const CMidiLoopback*>(this), destination)));
    m_lock.Lock();
    auto it = m_endpoints.find(destination);
    if (it != m_endpoints.end()) {
        it->second.listener = listener;
        while (it->second.listenerCalls > own) {
            m_lock.Unlock();
            m_progress.Wait(kSliceMs);
            m_lock.Lock();
        }
    }
    m_lock.Unlock();
}

// While set, sends here are refused, including a hanging exclusive send at its next slice and
// sends after removal.
void CMidiLoopback::SetSendFails(uint32_t destination, bool fail) {
    m_lock.Lock();
    auto it = m_endpoints.find(destination);
    if (it != m_endpoints.end()) it->second.sendFails = fail;
    m_lock.Unlock();
}

// Turning this off lets hanging exclusive sends here complete within one slice; short sends are
// unaffected.
void CMidiLoopback::SetExclusiveNeverCompletes(uint32_t destination, bool on) {
    m_lock.Lock();
    auto it = m_endpoints.find(destination);
    if (it != m_endpoints.end()) it->second.neverCompletes = on;
    m_lock.Unlock();
}
