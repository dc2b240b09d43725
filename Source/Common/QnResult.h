#pragma once
// Result codes shared by every subsystem: zero or positive is success.
#include <cstdint>

using QNRESULT = int32_t;

constexpr QNRESULT QS_OK = 0;
constexpr QNRESULT QS_FALSE = 1;                                       // success without effect
constexpr QNRESULT QN_FAIL = static_cast<QNRESULT>(0x80000001u);       // failure, also when not connected
constexpr QNRESULT QN_ABORT = static_cast<QNRESULT>(0x80000002u);      // aborted by the user
constexpr QNRESULT QN_BUSY = static_cast<QNRESULT>(0x80000003u);       // another session is running
constexpr QNRESULT QN_TIMEOUT = static_cast<QNRESULT>(0x80000004u);    // no reply in time
constexpr QNRESULT QN_QUEUEFULL = static_cast<QNRESULT>(0x80000005u);  // output queue full
constexpr QNRESULT QN_INPUTLOST = static_cast<QNRESULT>(0x80000006u);  // incoming bytes were lost
// The instrument answered with an error: it refused what it was sent. The low 16 bits hold its
// error code and reason (QnRefused).
constexpr QNRESULT QN_REFUSED = static_cast<QNRESULT>(0x80010000u);

constexpr bool QN_SUCCEEDED(QNRESULT r) {
    return r >= 0;
}
constexpr bool QN_FAILED(QNRESULT r) {
    return r < 0;
}
constexpr QNRESULT QnRefused(uint8_t code, uint8_t reason) {
    return static_cast<QNRESULT>(0x80010000u | static_cast<uint32_t>(code) << 8 | reason);
}
constexpr bool QN_IS_REFUSED(QNRESULT r) {
    return (static_cast<uint32_t>(r) & 0xFFFF0000u) == 0x80010000u;
}
constexpr uint8_t QnRefusedCode(QNRESULT r) {
    return static_cast<uint8_t>(static_cast<uint32_t>(r) >> 8);
}
constexpr uint8_t QnRefusedReason(QNRESULT r) {
    return static_cast<uint8_t>(r);
}
