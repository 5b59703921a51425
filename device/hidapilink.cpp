// SPDX-License-Identifier: MIT
#include "device/hidlink.h"

#include <hidapi.h>

#include <cerrno>
#include <cstdio>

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

#ifndef _WIN32
// Whether this user may open the node, asked without hidapi's handle.
bool mayOpenNode(const char *path)
{
    if (path[0] != '/')
        return true;
    // The permission check alone (ACLs included, as uaccess sets them): an
    // open would take the node from under a worker that holds it.
    if (::access(path, R_OK | W_OK) == 0)
        return true;
    return errno != EACCES && errno != EPERM;
}
#endif

// hidapi's wide strings as UTF-8 (UTF-32 on Linux, UTF-16 on Windows).
std::string utf8(const wchar_t *text)
{
    std::string out;
    if (!text)
        return out;
    for (const wchar_t *p = text; *p; ++p) {
        uint32_t c = static_cast<uint32_t>(*p);
        if (sizeof(wchar_t) == 2 && c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint32_t>(p[1]) - 0xDC00);
            ++p;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The USB release number (BCD) as "1.7"; 0 is not known.
std::string firmwareOf(unsigned short release)
{
    if (release == 0)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%x.%x", release >> 8, release & 0xFF);
    return text;
}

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
        const std::string path = units->path;
        hid_free_enumeration(units);
        return openPath(path);
    }
    bool openPath(const std::string &path) override
    {
        close();
        failure = {};
        errno = 0;
        device = hid_open_path(path.c_str());
        if (!device) {
#ifdef _WIN32
            // Listed but not opened: held by another program, as a rule.
            failure = {OpenFailure::Kind::NoAccess, path};
#else
            if (refusedAccess(path.c_str(), errno))
                failure = {OpenFailure::Kind::NoAccess, path};
#endif
        }
        return device != nullptr;
    }
    std::vector<UnitListing> listUnits() override
    {
        std::vector<UnitListing> listed;
        hid_device_info *const units = hid_enumerate(VendorId, ProductId);
        for (const hid_device_info *u = units; u; u = u->next) {
            UnitListing unit;
            unit.path = u->path ? u->path : "";
            unit.serial = utf8(u->serial_number);
            unit.firmware = firmwareOf(u->release_number);
#ifdef _WIN32
            // Only an open tells whether another program holds it.
            hid_device *probe = hid_open_path(u->path);
            unit.mayOpen = probe != nullptr;
            if (probe)
                hid_close(probe);
#else
            unit.mayOpen = mayOpenNode(unit.path.c_str());
#endif
            listed.push_back(unit);
        }
        hid_free_enumeration(units);
        return listed;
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
