// Makes file permission bits bind the calling thread even when it runs as the superuser, as CI does:
// the two capabilities that let it pass them by leave its effective set while this lives and come back
// after. For an ordinary user, who holds neither, it changes nothing.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testsupport {

class PermissionsBindSuperuser {
public:
    PermissionsBindSuperuser() {
        if (!Read(saved)) {
            ADD_FAILURE() << "cannot read the thread's capabilities";
            return;
        }
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved), std::end(saved), std::begin(lowered));
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        if (!Write(lowered)) {
            ADD_FAILURE() << "cannot lower the thread's file permission overrides";
        }
    }
    ~PermissionsBindSuperuser() { Write(saved); }
    PermissionsBindSuperuser(const PermissionsBindSuperuser&) = delete;
    PermissionsBindSuperuser& operator=(const PermissionsBindSuperuser&) = delete;

private:
    static bool Read(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3]) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capget, &header, data) == 0;
    }
    static bool Write(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3]) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct saved[_LINUX_CAPABILITY_U32S_3]{};
};

}  // namespace testsupport
