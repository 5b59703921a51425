// SPDX-License-Identifier: MIT
// An emulated USB pedal unit under the real hidraw stack: sysfs, udev data and a pty node.
#include "tests/device/hidrawtestbed.h"

#include <umockdev.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/ioctl.h>
#include <linux/hidraw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// Only what the open asks; hidapi takes a node that answers it for hidraw.
constexpr int DescriptorSize = 34;

gboolean answerIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client, gpointer)
{
    if (umockdev_ioctl_client_get_request(client) != static_cast<gulong>(HIDIOCGRDESCSIZE))
        return FALSE;
    UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);
    GError *error = nullptr;
    UMockdevIoctlData *size = umockdev_ioctl_data_resolve(arg, 0, sizeof(int), &error);
    if (!size) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return TRUE;
    }
    const int value = DescriptorSize;
    std::memcpy(size->data, &value, sizeof value);
    umockdev_ioctl_client_complete(client, 0, 0);
    return TRUE;
}

std::string deviceChain(const std::string &usb, int index)
{
    const std::string port = std::to_string(index + 1);
    const std::string hid = usb + "/1-" + port + ":1.0/0003:1209:3115.000" + std::to_string(index + 1);
    const std::string raw = "hidraw" + std::to_string(index);
    return "P: " + usb + "\n"
           "E: SUBSYSTEM=usb\n"
           "E: DEVTYPE=usb_device\n"
           "A: idVendor=1209\n"
           "A: idProduct=3115\n"
           "A: manufacturer=Korvanta\n"
           "A: product=Pedal set\n"
           "A: serial=KV0000" + port + "\n"
           "A: bcdDevice=0107\n"
           "\n"
           "P: " + usb + "/1-" + port + ":1.0\n"
           "E: SUBSYSTEM=usb\n"
           "E: DEVTYPE=usb_interface\n"
           "A: bInterfaceNumber=00\n"
           "\n"
           "P: " + hid + "\n"
           "E: SUBSYSTEM=hid\n"
           "E: HID_ID=0003:00001209:00003115\n"
           "E: HID_NAME=Korvanta Pedal set\n"
           // usbhid gives the HID device the USB serial number, and hidapi reads it here.
           "E: HID_UNIQ=KV0000" + port + "\n"
           "\n"
           "P: " + hid + "/hidraw/" + raw + "\n"
           "N: " + raw + "\n"
           "E: SUBSYSTEM=hidraw\n"
           "E: DEVNAME=/dev/" + raw + "\n"
           "A: dev=243:" + std::to_string(index) + "\n"
           "L: device=../../../0003:1209:3115.000" + std::to_string(index + 1) + "\n";
}

} // namespace

HidrawTestbed::HidrawTestbed() : bed(umockdev_testbed_new()) {}

HidrawTestbed::~HidrawTestbed()
{
    for (Plugged &unit : plugged)
        unit.answering.reset();
    for (int fd : heldSlaves)
        close(fd);
    if (ioctls)
        g_object_unref(ioctls);
    g_object_unref(bed);
}

bool HidrawTestbed::inMockEnvironment()
{
    // Whether the wrapper's preload library is loaded: umockdev_in_mock_environment()
    // misses the wrapper's bare library name, and a sanitizer runtime may
    // have cleared LD_PRELOAD by the time main runs.
    void *preload = dlopen("libumockdev-preload.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (preload)
        dlclose(preload);
    return preload != nullptr;
}

std::string HidrawTestbed::plug(std::shared_ptr<SimulatedPedalUnit> unit)
{
    // A node name once used cannot be added again: each plug takes the next.
    const int index = plugs++;
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(index + 1);
    const std::string node = "/dev/hidraw" + std::to_string(index);
    GError *error = nullptr;
    if (!umockdev_testbed_add_from_string(bed, deviceChain(usb, index).c_str(), &error)) {
        std::string what = error ? error->message : "add_from_string failed";
        g_clear_error(&error);
        return what;
    }
    if (!ioctls) {
        ioctls = umockdev_ioctl_base_new();
        g_signal_connect(ioctls, "handle-ioctl", G_CALLBACK(answerIoctl), nullptr);
    }
    if (!umockdev_testbed_attach_ioctl(bed, node.c_str(), ioctls, &error)) {
        std::string what = error ? error->message : "attach_ioctl failed";
        g_clear_error(&error);
        return what;
    }
    const int master = umockdev_testbed_get_dev_fd(bed, node.c_str());
    if (master < 0)
        return "no pty behind " + node;
    Plugged added;
    added.usbPath = "/sys" + usb;
    added.devnode = node;
    added.masterFd = master;
    added.answering = std::make_unique<PtyUnit>(master, std::move(unit));
    plugged.push_back(std::move(added));
    return {};
}

void HidrawTestbed::unplug()
{
    if (plugged.empty())
        return;
    Plugged &last = plugged.back();
    last.answering.reset();
    // Leaving sysfs alone only hides the unit from enumeration; an open handle
    // notices nothing until the pty hangs up. The testbed closes the master
    // itself later, so it is replaced rather than closed.
    umockdev_testbed_remove_device(bed, last.usbPath.c_str());
    // The removal leaves the testbed's record of the pty's number behind, and
    // a new pty taking the freed number again makes the next add abort: keep
    // the number taken by holding the slave end.
    if (const char *slave = ptsname(last.masterFd)) {
        const int held = open(slave, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (held >= 0)
            heldSlaves.push_back(held);
    }
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0)
        dup2(null, last.masterFd);
    if (null >= 0)
        close(null);
    plugged.pop_back();
}

bool HidrawTestbed::setNodeMode(mode_t mode)
{
    if (plugged.empty())
        return false;
    gchar *root = umockdev_testbed_get_root_dir(bed);
    const std::string path = std::string(root) + plugged.back().devnode;
    g_free(root);
    return chmod(path.c_str(), mode) == 0;
}

bool HidrawTestbed::openToOtherUsers()
{
    gchar *root = umockdev_testbed_get_root_dir(bed);
    // The preload reaches the ioctl sockets also for an open that failed, and
    // gives up the whole process when it may not.
    const bool ok = nftw(root, [](const char *path, const struct stat *st, int type, FTW *) {
        if (type == FTW_D)
            return chmod(path, 0755);
        if (type == FTW_F && S_ISSOCK(st->st_mode))
            return chmod(path, 0666);
        return 0;
    }, 16, FTW_PHYS) == 0;
    g_free(root);
    return ok;
}
