#pragma once

// Runs a body on a thread of its own whose effective capabilities lack the overrides of file
// permissions, so that a read-only folder is read-only even when the tests run as root.
// Capabilities are per thread: the rest of the test process keeps its own.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace purrloft::testing {

inline void dropFileOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    data[0].effective &=
        ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    ::syscall(SYS_capset, &header, data);
}

template <class Body>
void withoutFileOverrides(Body&& body) {
    std::thread t([&] {
        dropFileOverrides();
        body();
    });
    t.join();
}

}  // namespace purrloft::testing
