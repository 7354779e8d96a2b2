#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace krv::testing {

// While it lives, file permissions and ownership bind this thread as they bind
// a user: run as root, the thread loses the capabilities that pass over the
// modes or give files away (they come back at the end). For a user without them
// it changes nothing.
class PermissionChecks {
 public:
  PermissionChecks() {
    ::syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct checked[2] = {saved_[0], saved_[1]};
    checked[0].effective &=
        ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_CHOWN) | (1u << CAP_FOWNER));
    ::syscall(SYS_capset, &header_, checked);
  }
  ~PermissionChecks() { ::syscall(SYS_capset, &header_, saved_); }
  PermissionChecks(const PermissionChecks&) = delete;
  PermissionChecks& operator=(const PermissionChecks&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

}  // namespace krv::testing
