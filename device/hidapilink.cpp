#include "device/hidlink.h"

#include <hidapi.h>

namespace {

constexpr unsigned short VendorId = 0x1209;
constexpr unsigned short ProductId = 0x3115;

class HidapiLink : public HidLink {
public:
    ~HidapiLink() override { close(); }

    bool open() override
    {
        close();
        device = hid_open(VendorId, ProductId, nullptr);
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

private:
    hid_device *device = nullptr;
};

} // namespace

std::unique_ptr<HidLink> makeHidapiLink()
{
    return std::make_unique<HidapiLink>();
}
