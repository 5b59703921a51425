// SPDX-License-Identifier: MIT
#include "device/hidlink.h"

#include <hidapi.h>

#include <cerrno>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr unsigned short VendorId = 0x1209;
constexpr unsigned short ProductId = 0x3115;

#ifndef _WIN32
// hidapi does not promise to keep open()'s errno, so the refusal is asked of
// the node itself. Only paths of device nodes are tried (the libusb back end's
// paths are bus addresses).
bool refusedAccess(const char *path, int errorOfOpen)
{
    if (errorOfOpen == EACCES || errorOfOpen == EPERM)
        return true;
    if (path[0] != '/')
        return false;
    const int fd = ::open(path, O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}
#endif

class HidapiLink : public HidLink {
public:
    ~HidapiLink() override { close(); }

    bool open() override
    {
        close();
        failure = {};
        hid_device_info *const units = hid_enumerate(VendorId, ProductId);
        if (!units)
            return false;
        // hid_open takes the first unit listed; so does this.
        const char *path = units->path;
        errno = 0;
        device = hid_open_path(path);
        if (!device) {
#ifdef _WIN32
            // Listed but not opened: held by another program, as a rule.
            failure = {OpenFailure::Kind::NoAccess, path};
#else
            if (refusedAccess(path, errno))
                failure = {OpenFailure::Kind::NoAccess, path};
#endif
        }
        hid_free_enumeration(units);
        return device != nullptr;
    }
    int readTimeout(uint8_t *buffer, size_t length, int milliseconds) override
    {
        return device ? hid_read_timeout(device, buffer, length, milliseconds) : -1;
    }
    int write(const uint8_t *report, size_t length) override
    {
        return device ? hid_write(device, report, length) : -1;
    }
    void close() override
    {
        if (device)
            hid_close(device);
        device = nullptr;
    }
    OpenFailure lastOpenFailure() const override { return failure; }

private:
    hid_device *device = nullptr;
    OpenFailure failure;
};

} // namespace

std::unique_ptr<HidLink> makeHidapiLink()
{
    return std::make_unique<HidapiLink>();
}
