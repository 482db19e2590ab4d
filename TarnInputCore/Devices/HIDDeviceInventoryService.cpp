/*
 * Builds the sorted list of connected pointer devices from a source's HID device and battery
 * properties. Battery levels are first indexed under serial, product-name and vendor/product keys.
 * Each listed device then gets fallback texts where it reports none, and is dropped if its
 * identity key repeats one already seen. Otherwise it is given brand, category, battery, button
 * count, polling rate and firmware text. The entries are stable-sorted, external before built-in,
 * then by collated brand, then by device path, and returned without their paths; an absent device
 * list yields an empty result.
 */
#include "TarnInputCore/Devices/HIDDeviceInventoryService.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>
#include <unicode/ucol.h>

#include "TarnInputCore/Devices/USBVendorRegistry.h"
#include "TarnKit/Foundation/Text/UnicodeText.h"

namespace tarn::input {
namespace {

constexpr const char* kFallbackProductName = "HID Pointing Device";
constexpr const char* kFallbackTransport = "USB / Wireless";
// Report intervals outside these bounds give no polling rate at all rather than a clamped one.
constexpr std::int64_t kShortestReportInterval = 125; // 8000 Hz
constexpr std::int64_t kLongestReportInterval = 50000; // 20 Hz
// Button usages above this are left out of the physical button count.
constexpr std::int64_t kHighestButtonUsage = 32;

using BatteryMap = std::map<std::string, std::int64_t, std::less<>>;

// A device names itself: its texts reach the cards, the hardware report and the log, each on a
// line of its own, so they keep to one line that nothing in them can rearrange.
std::string deviceText(std::string_view text)
{
    return UnicodeText::singleLine(text);
}

// Every battery level under each key that names its device; later services win for equal keys.
BatteryMap batteryPercentages(const std::vector<HIDBatteryProperties>& batteries)
{
    BatteryMap map;
    for (const auto& battery : batteries) {
        // Missing or out-of-range levels are skipped, so a bogus reading never reaches a device;
        // one battery may be stored under up to three keys.
        if (!battery.batteryPercent || *battery.batteryPercent < 0 || *battery.batteryPercent > 100) {
            continue;
        }
        const std::int64_t percent = *battery.batteryPercent;
        // Keyed by the texts the devices are listed with, so that a device and its battery meet.
        if (battery.serialNumber && !battery.serialNumber->empty()) {
            // lookupBattery builds the same prefixed, lowercased keys from a device's texts.
            map["serial:" + UnicodeText::lowercased(deviceText(*battery.serialNumber))] = percent;
        }
        if (battery.product && !battery.product->empty()) {
            map["product:" + UnicodeText::lowercased(deviceText(*battery.product))] = percent;
        }
        if (battery.vendorID && battery.productID && *battery.vendorID > 0 && *battery.productID > 0) {
            // Stored only when both IDs are positive, the same condition lookupBattery checks
            // before trying this key.
            map[fmt::format("vidpid:{}:{}", *battery.vendorID, *battery.productID)] = percent;
        }
    }
    return map;
}

// Tries serial, then product name, then the vendor/product pair, and returns the first hit; a
// battery stored only under its product name is found by the second lookup.
std::optional<std::int64_t> lookupBattery(const BatteryMap& map, const std::optional<std::string>& serial,
    const std::string& productName, std::int64_t vendorID, std::int64_t productID)
{
    auto find = [&](const std::string& key) -> std::optional<std::int64_t> {
        const auto found = map.find(key);
        return found == map.end() ? std::nullopt : std::optional<std::int64_t>(found->second);
    };
    if (serial && !serial->empty()) {
        if (auto percent = find("serial:" + UnicodeText::lowercased(*serial))) {
            return percent;
        }
    }
    if (auto percent = find("product:" + UnicodeText::lowercased(productName))) {
        return percent;
    }
    if (vendorID > 0 && productID > 0) {
        return find(fmt::format("vidpid:{}:{}", vendorID, productID));
    }
    return std::nullopt;
}

// Distinct button-page usages from 1 to 32: a report may repeat a usage, and high usages are
// vendor buttons that no hand presses.
std::optional<std::int64_t> countPhysicalButtons(const std::optional<std::vector<std::int64_t>>& usages)
{
    if (!usages) {
        return std::nullopt;
    }
    std::set<std::int64_t> distinct;
    for (const auto usage : *usages) {
        if (usage >= 1 && usage <= kHighestButtonUsage) {
            distinct.insert(usage);
        }
    }
    // Usages that all fall outside 1–32, such as {0, 40}, give no count rather than zero.
    if (distinct.empty()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(distinct.size());
}

std::optional<std::int64_t> nominalPollingRate(const std::optional<std::int64_t>& intervalMicroseconds)
{
    if (!intervalMicroseconds || *intervalMicroseconds < kShortestReportInterval
        || *intervalMicroseconds > kLongestReportInterval) {
        return std::nullopt;
    }
    // 1e6 / interval rounded half away from zero, in integers so that 1000 gives exactly 1000.
    const std::int64_t interval = *intervalMicroseconds;
    // For 1000 µs: 2001000 / 2000 = 1000; for 3000 µs: 2003000 / 6000 = 333, as 1e6 / 3000 = 333.3
    // rounds.
    return (2 * 1000000 + interval) / (2 * interval);
}

std::optional<std::string> firmwareText(const std::optional<std::int64_t>& version)
{
    if (!version || *version <= 0) {
        return std::nullopt;
    }
    const std::int64_t value = *version;
    // Major is the high byte, minor the low byte in decimal padded to two digits: 0x0123 becomes
    // "1.35 (0x0123)".
    return fmt::format("{}.{:02} (0x{:04X})", (value >> 8) & 0xFF, value & 0xFF, value);
}

bool isBuiltInDevice(
    const HIDDeviceProperties& properties, const std::string& lowerProductName, const std::string& transport)
{
    if (properties.builtIn.value_or(false)) {
        return true;
    }
    // The name test works on the lowercased product name, and the transport must equal "FIFO"
    // exactly.
    return lowerProductName.find("apple internal") != std::string::npos || transport == "FIFO";
}

// Keeps the HID path beside the built device, used only as the last sort key and dropped from the
// result.
struct ListedDevice {
    ConnectedPointerDevice device;
    std::string devicePath;
};

// Case-insensitive, locale-aware order of brand names (root collation at secondary strength,
// so "razer" and "Razer" compare equal and accented letters sort beside their base letters).
class BrandCollator {
public:
    BrandCollator()
    {
        UErrorCode status = U_ZERO_ERROR;
        m_collator.reset(ucol_open("", &status));
        // On a failed open the collator stays empty and compare falls back to comparing lowercased
        // bytes.
        if (U_FAILURE(status)) {
            m_collator.reset();
            return;
        }
        ucol_setStrength(m_collator.get(), UCOL_SECONDARY);
    }

    int compare(const std::string& left, const std::string& right) const
    {
        if (!m_collator) {
            const std::string a = UnicodeText::lowercased(left);
            const std::string b = UnicodeText::lowercased(right);
            return a < b ? -1 : (b < a ? 1 : 0);
        }
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = ucol_strcollUTF8(m_collator.get(), left.data(),
            static_cast<int32_t>(left.size()), right.data(), static_cast<int32_t>(right.size()), &status);
        if (U_FAILURE(status)) {
            // A failed comparison counts as equal, leaving the order to the device path.
            return 0;
        }
        return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
    }

private:
    struct Closer {
        void operator()(UCollator* collator) const { ucol_close(collator); }
    };
    std::unique_ptr<UCollator, Closer> m_collator;
};

} // namespace

std::vector<ConnectedPointerDevice> HIDDeviceInventoryService::discoverPointerDevices(PointerDeviceSource& source)
{
    // Battery keys are built once, before the devices are listed, and shared by every device's
    // lookup.
    const BatteryMap batteries = batteryPercentages(source.hidBatteries());
    const auto listed = source.pointerDevices();
    // A source that cannot list devices gives an empty list even if batteries were read.
    if (!listed) {
        return {};
    }

    std::vector<ListedDevice> devices;
    std::unordered_set<std::string> seenKeys;
    for (const auto& properties : *listed) {
        // A device without a product name gets the generic name, and its battery lookup by name
        // uses that name too.
        const std::string productName = properties.product ? UnicodeText::trimmed(deviceText(*properties.product))
                                                           : std::string(kFallbackProductName);
        const std::string manufacturer
            = properties.manufacturer ? UnicodeText::trimmed(deviceText(*properties.manufacturer)) : "";
        const std::int64_t vendorID = properties.vendorID.value_or(0);
        const std::int64_t productID = properties.productID.value_or(0);
        const std::string transport = properties.transport ? deviceText(*properties.transport) : kFallbackTransport;
        const std::optional<std::string> serial = properties.serialNumber
            ? std::optional<std::string>(UnicodeText::trimmed(deviceText(*properties.serialNumber)))
            : std::nullopt;
        const std::string lowerProductName = UnicodeText::lowercased(productName);

        // Receivers and multi-interface mice list the same device more than once.
        std::string identityKey
            = fmt::format("{}-{}-{}-{}", vendorID, productID, lowerProductName, serial ? *serial : transport);
        // Vendor 1, product 2, name "mouse", no serial, transport "USB" gives "1-2-mouse-USB"; a
        // second listing with that key is dropped and the first kept. An empty serial still fills
        // the last slot, as "", instead of the transport.
        if (!seenKeys.insert(identityKey).second) {
            continue;
        }

        const bool builtIn = isBuiltInDevice(properties, lowerProductName, transport);
        const auto buttonCount = countPhysicalButtons(properties.buttonUsages);
        std::string brand = USBVendorRegistry::resolveBrand(vendorID, manufacturer, productName);

        ConnectedPointerDevice device;
        // The identity key also serves as the device's id, so ids are unique within one scan.
        device.id = std::move(identityKey);
        device.category = USBVendorRegistry::classifyCategory(brand, productName, builtIn, buttonCount);
        // With no manufacturer reported, the resolved brand stands in.
        device.rawManufacturer = manufacturer.empty() ? brand : manufacturer;
        device.brandName = std::move(brand);
        device.productName = productName;
        device.vendorID = vendorID;
        device.productID = productID;
        device.transport = transport;
        device.isBuiltIn = builtIn;
        device.batteryPercent = lookupBattery(batteries, serial, productName, vendorID, productID);
        device.physicalButtonCount = buttonCount;
        device.nominalPollingRateHz = nominalPollingRate(properties.reportIntervalMicroseconds);
        device.firmwareVersion = firmwareText(properties.versionNumber);
        // A serial that is empty after trimming is stored as absent.
        device.serialNumber = serial && !serial->empty() ? serial : std::nullopt;
        device.locationID = properties.locationID;
        devices.push_back({std::move(device), properties.devicePath});
    }

    // External devices first, then by brand; equal brands by where the device sits, so that every
    // scan of the same hardware lists it in the same order.
    const BrandCollator collator;
    // Stable, so entries equal in all three keys keep their listing order.
    std::stable_sort(devices.begin(), devices.end(), [&](const ListedDevice& left, const ListedDevice& right) {
        if (left.device.isBuiltIn != right.device.isBuiltIn) {
            // True when left is external, putting every external device before every built-in one.
            return !left.device.isBuiltIn;
        }
        const int byBrand = collator.compare(left.device.brandName, right.device.brandName);
        if (byBrand != 0) {
            return byBrand < 0;
        }
        return left.devicePath < right.devicePath;
    });

    // The paths are dropped here; only the devices leave this method.
    std::vector<ConnectedPointerDevice> result;
    result.reserve(devices.size());
    for (auto& listedDevice : devices) {
        result.push_back(std::move(listedDevice.device));
    }
    return result;
}

} // namespace tarn::input
