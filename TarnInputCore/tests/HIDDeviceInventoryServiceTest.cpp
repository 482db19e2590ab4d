/*
 * Tests pointer-device discovery by loading hardware and battery records into a fake device source
 * and running HIDDeviceInventoryService::discoverPointerDevices over it. The helpers build a plain
 * USB mouse record, run discovery on a list of records, or expect exactly one device back. The
 * cases cover fallbacks for missing fields, the built-in rule, and the derived polling rate,
 * firmware text and button count. They also cover the identity key that merges duplicates, battery
 * matching, brand and category, and list order. The last case checks that device-supplied text is
 * cleaned to one line that USBVendorRegistry::formatHardwareReport can print.
 */
#include "TarnInputCore/Devices/HIDDeviceInventoryService.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Platform/Fake/Core/FakePointerDeviceSource.h"
#include "TarnInputCore/Devices/USBVendorRegistry.h"
#include "TarnKit/Foundation/Text/UnicodeText.h"

namespace tarn::input {
namespace {

// Builds a plain USB mouse whose device path is made from the product name, so records with
// different names also get different paths unless a test overrides the path.
HIDDeviceProperties mouse(std::string product, std::int64_t vendor = 0x1A2C, std::int64_t productID = 0x0001)
{
    HIDDeviceProperties properties;
    properties.devicePath = "/devices/" + product;
    properties.product = std::move(product);
    properties.vendorID = vendor;
    properties.productID = productID;
    properties.transport = "USB";
    return properties;
}

// Each call starts from a new fake source, so no devices or batteries carry over from one
// discovery to the next.
std::vector<ConnectedPointerDevice> discover(
    std::vector<HIDDeviceProperties> devices, std::vector<HIDBatteryProperties> batteries = {})
{
    FakePointerDeviceSource source;
    source.setDevices(std::move(devices));
    source.setBatteries(std::move(batteries));
    return HIDDeviceInventoryService::discoverPointerDevices(source);
}

// Fails the test unless discovery gives exactly one device, but still returns a default device on
// an empty list, so the caller's checks run instead of reading past the end.
ConnectedPointerDevice discoverOne(HIDDeviceProperties properties, std::vector<HIDBatteryProperties> batteries = {})
{
    auto devices = discover({std::move(properties)}, std::move(batteries));
    EXPECT_EQ(devices.size(), 1u);
    return devices.empty() ? ConnectedPointerDevice {} : devices.front();
}

TEST(HIDDeviceInventoryService, NothingListedGivesAnEmptyList)
{
    FakePointerDeviceSource source;
    EXPECT_TRUE(HIDDeviceInventoryService::discoverPointerDevices(source).empty());
    // A source that reports itself unavailable also yields an empty list rather than an error.
    source.setUnavailable();
    EXPECT_TRUE(HIDDeviceInventoryService::discoverPointerDevices(source).empty());
}

TEST(HIDDeviceInventoryService, MissingPropertiesTakeTheirFallBacks)
{
    HIDDeviceProperties nothing;
    // A record with every field unset: each text takes its fallback and each derived number stays
    // empty.
    const auto device = discoverOne(nothing);
    EXPECT_EQ(device.productName, "HID Pointing Device");
    EXPECT_EQ(device.transport, "USB / Wireless");
    EXPECT_EQ(device.vendorID, 0);
    EXPECT_EQ(device.productID, 0);
    EXPECT_EQ(device.brandName, "Generic HID");
    EXPECT_EQ(device.rawManufacturer, "Generic HID");
    EXPECT_FALSE(device.isBuiltIn);
    // The id joins vendor ID, product ID, the lower-cased product name and, with no serial, the
    // transport, here using the fallback name and transport.
    EXPECT_EQ(device.id, "0-0-hid pointing device-USB / Wireless");
    EXPECT_EQ(device.serialNumber, std::nullopt);
    EXPECT_EQ(device.physicalButtonCount, std::nullopt);
    EXPECT_EQ(device.nominalPollingRateHz, std::nullopt);
    EXPECT_EQ(device.firmwareVersion, std::nullopt);
    EXPECT_EQ(device.batteryPercent, std::nullopt);
    EXPECT_EQ(device.category, PointerDeviceCategory::externalMouse);

    // Fallbacks apply only to absent fields. A whitespace-only name is trimmed to empty rather
    // than replaced, the manufacturer is trimmed, and the transport keeps its spaces.
    HIDDeviceProperties blank = mouse(" \n");
    blank.manufacturer = "  Acme Corp ";
    blank.transport = " USB ";
    const auto blankDevice = discoverOne(blank);
    EXPECT_EQ(blankDevice.productName, "");
    EXPECT_EQ(blankDevice.rawManufacturer, "Acme Corp");
    EXPECT_EQ(blankDevice.transport, " USB ");
}

TEST(HIDDeviceInventoryService, BuiltInFromFlagNameOrFifoTransport)
{
    struct Row {
        std::optional<bool> builtIn;
        const char* product;
        const char* transport;
        bool expected;
    };
    // A device is built-in when the flag says so, when the transport is exactly "FIFO" (case
    // matters), or, with no flag, for this product name; a false flag with other values gives an
    // external device.
    const Row rows[] = {
        {true, "Touchpad", "I2C", true},
        {false, "Touchpad", "FIFO", true},
        {false, "Touchpad", "fifo", false},
        {std::nullopt, "Apple Internal Keyboard / Trackpad", "USB", true},
        {false, "Touchpad", "I2C", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.product);
        HIDDeviceProperties properties = mouse(row.product);
        properties.builtIn = row.builtIn;
        properties.transport = row.transport;
        const auto device = discoverOne(properties);
        EXPECT_EQ(device.isBuiltIn, row.expected);
    }
}

TEST(HIDDeviceInventoryService, PollingRateComesFromReportIntervalsInRange)
{
    // The rate is one million divided by the interval in microseconds, rounded to the nearest
    // hertz. Only intervals from 125 to 50000 µs count: 125 gives 8000 Hz, 50000 gives 20 Hz, and
    // 3000 gives 333.33, so 333. Values of 124, 50001, zero, a negative number or no value give no
    // rate.
    const std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>> rows[] = {
        {125, 8000}, {124, std::nullopt}, {1000, 1000}, {3000, 333}, {50000, 20}, {50001, std::nullopt},
        {0, std::nullopt}, {-1000, std::nullopt}, {std::nullopt, std::nullopt}, {1333, 750}, // 750.19 rounds down
        {2666, 375}, // 375.09
        {2667, 375}, // 374.95 rounds up
    };
    for (const auto& [interval, rate] : rows) {
        HIDDeviceProperties properties = mouse("Mouse");
        properties.reportIntervalMicroseconds = interval;
        EXPECT_EQ(discoverOne(properties).nominalPollingRateHz, rate) << interval.value_or(-1);
    }
}

TEST(HIDDeviceInventoryService, FirmwarePrintsBothBytesInDecimal)
{
    // The two low bytes print as decimal major and minor, and the whole value prints as hex with
    // at least four digits. For example, 0x12345 has low bytes 0x23 and 0x45, giving "35.69
    // (0x12345)"; zero and negative values give no text.
    const std::pair<std::optional<std::int64_t>, std::optional<std::string>> rows[] = {
        {0x0123, "1.35 (0x0123)"},
        {0x0200, "2.00 (0x0200)"},
        {0x12345, "35.69 (0x12345)"},
        {0, std::nullopt},
        {-5, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [version, text] : rows) {
        HIDDeviceProperties properties = mouse("Mouse");
        properties.versionNumber = version;
        EXPECT_EQ(discoverOne(properties).firmwareVersion, text);
    }
}

TEST(HIDDeviceInventoryService, ButtonsAreDistinctButtonUsagesUpTo32)
{
    // Only distinct usages from 1 to 32 count: {1, 2, 3, 3, 40} drops the repeated 3 and the 40,
    // giving 3. A list with nothing left gives no count rather than zero.
    const std::pair<std::optional<std::vector<std::int64_t>>, std::optional<std::int64_t>> rows[] = {
        {std::vector<std::int64_t> {1, 2, 3, 3, 40}, 3},
        {std::vector<std::int64_t> {}, std::nullopt},
        {std::vector<std::int64_t> {0, 33}, std::nullopt},
        {std::vector<std::int64_t> {32, 1}, 2},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [usages, count] : rows) {
        HIDDeviceProperties properties = mouse("Mouse");
        properties.buttonUsages = usages;
        EXPECT_EQ(discoverOne(properties).physicalButtonCount, count);
    }
}

TEST(HIDDeviceInventoryService, IdentityKeyCollapsesDuplicatesFirstOneWins)
{
    // The records built below share vendor, product ID and name and differ only in serial, path
    // and transport.
    HIDDeviceProperties first = mouse("Mouse One", 1133, 4);
    first.serialNumber = " AB1 ";
    first.devicePath = "/devices/b";
    // This record has the same trimmed serial as first, so its key matches and it is dropped, even
    // though its path sorts earlier and its transport differs.
    HIDDeviceProperties sameReceiver = first;
    sameReceiver.devicePath = "/devices/a";
    sameReceiver.transport = "Bluetooth";
    HIDDeviceProperties otherSerial = first;
    otherSerial.serialNumber = "AB2";
    HIDDeviceProperties blankSerial = first;
    // A whitespace-only serial trims to empty, giving a key that ends in an empty serial part and
    // a device with no serial number.
    blankSerial.serialNumber = "  ";

    const auto devices = discover({first, sameReceiver, otherSerial, blankSerial});
    ASSERT_EQ(devices.size(), 3u);
    std::vector<std::string> ids;
    for (const auto& device : devices) {
        ids.push_back(device.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string> {"1133-4-mouse one-AB1", "1133-4-mouse one-AB2", "1133-4-mouse one-"}));
    // The first record with a given key supplies the fields that are kept: its USB transport and
    // its trimmed serial.
    EXPECT_EQ(devices[0].transport, "USB");
    EXPECT_EQ(devices[0].serialNumber, "AB1");
    EXPECT_EQ(devices[2].serialNumber, std::nullopt);

    // Twin mice without serial numbers on the same transport read as one device.
    HIDDeviceProperties twin = mouse("Optical Mouse");
    HIDDeviceProperties otherTwin = twin;
    otherTwin.devicePath = "/devices/other";
    HIDDeviceProperties wirelessTwin = twin;
    wirelessTwin.transport = "Bluetooth";
    // With no serial the key includes the transport: twin and otherTwin differ only in path and
    // merge into one device, while the Bluetooth record keeps a key of its own.
    EXPECT_EQ(discover({twin, otherTwin, wirelessTwin}).size(), 2u);
}

TEST(HIDDeviceInventoryService, BatteryFromSerialThenProductThenIdentifiers)
{
    HIDDeviceProperties properties = mouse("MX Master 3", 1133, 0x4082);
    properties.serialNumber = "AA:BB";

    // Out-of-range levels are ignored; later services replace earlier ones under the same key.
    const std::vector<HIDBatteryProperties> batteries = {
        {101, std::string("aa:bb"), std::nullopt, std::nullopt, std::nullopt},
        {-1, std::string("AA:BB"), std::nullopt, std::nullopt, std::nullopt},
        {10, std::nullopt, std::string("MX MASTER 3"), std::nullopt, std::nullopt},
        {40, std::nullopt, std::string("mx master 3"), std::nullopt, std::nullopt},
        {70, std::nullopt, std::nullopt, 1133, 0x4082},
    };
    // Both serial entries are outside 0 to 100 and are skipped, so the serial finds no match. The
    // product name matches without regard to case, where 40 replaced 10, and that match beats the
    // ID match of 70.
    EXPECT_EQ(discoverOne(properties, batteries).batteryPercent, 40);

    // A serial match wins over a product-name match, even when a later entry lists the product.
    EXPECT_EQ(discoverOne(properties,
                  {{55, std::string("aa:bb"), std::string("mx master 3"), 1133, 0x4082},
                      {66, std::nullopt, std::string("MX Master 3"), std::nullopt, std::nullopt}})
                  .batteryPercent,
        55);
    // An ID match needs both vendor and product ID to agree, and empty strings or zero IDs match
    // nothing; a level of 0 is still kept as a valid level.
    EXPECT_EQ(discoverOne(properties, {{70, std::nullopt, std::nullopt, 1133, 0x4082}}).batteryPercent, 70);
    EXPECT_EQ(discoverOne(properties, {{70, std::nullopt, std::nullopt, 1133, 0}}).batteryPercent, std::nullopt);
    EXPECT_EQ(discoverOne(properties, {{100, std::string(""), std::string(""), 0, 0}}).batteryPercent, std::nullopt);
    EXPECT_EQ(
        discoverOne(properties, {{0, std::string("aa:bb"), std::nullopt, std::nullopt, std::nullopt}}).batteryPercent,
        0);
}

TEST(HIDDeviceInventoryService, BrandCategoryAndManufacturerAreResolved)
{
    // With an empty manufacturer, the brand comes from the vendor ID and is also copied into
    // rawManufacturer; the same vendor ID makes the device a gaming mouse.
    HIDDeviceProperties properties = mouse("Mouse", 0x1532, 0x0084);
    properties.manufacturer = "";
    const auto device = discoverOne(properties);
    EXPECT_EQ(device.brandName, "Razer");
    EXPECT_EQ(device.rawManufacturer, "Razer");
    EXPECT_EQ(device.category, PointerDeviceCategory::gamingMouse);

    // An unlisted vendor keeps its manufacturer as the brand, and six buttons put the device in
    // the ergonomic category.
    HIDDeviceProperties sixButtons = mouse("Office Mouse");
    sixButtons.manufacturer = "Acme";
    sixButtons.buttonUsages = std::vector<std::int64_t> {1, 2, 3, 4, 5, 6};
    const auto office = discoverOne(sixButtons);
    EXPECT_EQ(office.brandName, "Acme");
    EXPECT_EQ(office.rawManufacturer, "Acme");
    EXPECT_EQ(office.category, PointerDeviceCategory::ergonomicMouse);
}

TEST(HIDDeviceInventoryService, ExternalFirstThenBrandIgnoringCaseThenDevicePath)
{
    HIDDeviceProperties trackpad = mouse("Touchpad", 0x04F3, 0x3195);
    trackpad.builtIn = true;
    trackpad.transport = "I2C";
    trackpad.devicePath = "/devices/0";
    HIDDeviceProperties razer = mouse("Mouse A", 0x1A2C, 1);
    razer.manufacturer = "razer";
    HIDDeviceProperties logitech = mouse("Mouse B", 0x1A2C, 2);
    logitech.manufacturer = "Logitech";
    HIDDeviceProperties secondAcme = mouse("Mouse C", 0x1A2C, 3);
    secondAcme.manufacturer = "Acme";
    secondAcme.devicePath = "/devices/z";
    HIDDeviceProperties firstAcme = mouse("Mouse D", 0x1A2C, 4);
    firstAcme.manufacturer = "ACME";
    firstAcme.devicePath = "/devices/a";

    // External devices come before built-in ones, then brands compare without case (Acme,
    // Logitech, razer), then device paths break ties, so "/devices/a" puts Mouse D before Mouse C.
    const auto devices = discover({trackpad, razer, logitech, secondAcme, firstAcme});
    std::vector<std::string> names;
    for (const auto& device : devices) {
        names.push_back(device.productName);
    }
    EXPECT_EQ(names, (std::vector<std::string> {"Mouse D", "Mouse C", "Mouse B", "Mouse A", "Touchpad"}));
    // The same hardware listed in another order gives the same list.
    EXPECT_EQ(discover({firstAcme, secondAcme, logitech, razer, trackpad}), devices);
}

// A device's own texts once reached its card, the hardware report and the log with C1 controls
// (U+009B opens an escape sequence on many terminals) and bidirectional overrides and isolates
// (the rest of the line shows reversed) in them.
TEST(HIDDeviceInventoryService, DeviceTextsKeepToOneLineThatNothingRearranges)
{
    const struct {
        std::string raw;
        std::string shown;
    } names[] = {
        {"Mouse\u202Eesrever", "Mouseesrever"},
        {"\u2067Pad\u2069 \u202A2\u202C", "Pad 2"},
        {"\u009B31mRed\u0085Mouse", "31mRedMouse"},
        {"\x1b]0;title\aBall", "]0;titleBall"},
        {"Line\r\nForged | Serial: 1", "Line Forged | Serial: 1"},
        {"\u200FRTL\u200E\u061C", "RTL"},
        // Every script's own letters, joiners and marks stay as they are.
        {"Kablosuz Fare İı", "Kablosuz Fare İı"},
        {"فأرة لاسلكية", "فأرة لاسلكية"},
        {"עכבר", "עכבר"},
        {"鼠标 क्\u200Dष 👩\u200D💻", "鼠标 क्\u200Dष 👩\u200D💻"},
    };
    // Each record gets product ID index + 1, so every result can be matched back to its row
    // whatever order discovery returns.
    std::vector<HIDDeviceProperties> devices;
    std::vector<HIDBatteryProperties> batteries;
    for (std::size_t index = 0; index < std::size(names); ++index) {
        HIDDeviceProperties device = mouse(names[index].raw, 0x1A2C, static_cast<std::int64_t>(index + 1));
        // The manufacturer, serial and transport carry the same kinds of unwanted characters, so
        // the check shows that every text field is cleaned the same way.
        device.manufacturer = " \u202E" + names[index].raw;
        device.serialNumber = names[index].raw + "\u009B";
        device.transport = "USB\u202E";
        devices.push_back(device);
        // Listed under the raw name, the battery still finds its device.
        batteries.push_back({static_cast<std::int64_t>(index), std::nullopt, names[index].raw, std::nullopt, 0});
    }
    // The batteries carry no usable IDs (product ID 0), so each level can reach its device only
    // through the raw product name, and the expected percent equals the row index.
    const auto listed = discover(devices, batteries);
    ASSERT_EQ(listed.size(), std::size(names));
    for (const auto& device : listed) {
        const auto index = static_cast<std::size_t>(device.productID - 1);
        EXPECT_EQ(device.productName, names[index].shown) << names[index].shown;
        EXPECT_EQ(device.rawManufacturer, names[index].shown);
        EXPECT_EQ(device.serialNumber, names[index].shown);
        EXPECT_EQ(device.transport, "USB");
        EXPECT_EQ(device.batteryPercent, static_cast<std::int64_t>(index)) << names[index].shown;
    }

    const std::string report = USBVendorRegistry::formatHardwareReport(listed);
    // The report has exactly one newline per device, which shows that no device text adds or keeps
    // a line break of its own.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), static_cast<std::ptrdiff_t>(std::size(names)));
    const std::u32string scalars = UnicodeText::toScalars(report);
    // Apart from those newlines, the report must hold no character that
    // UnicodeText::isLayoutControl treats as a layout control.
    EXPECT_TRUE(std::none_of(scalars.begin(), scalars.end(), [](char32_t scalar) {
        return scalar != U'\n' && UnicodeText::isLayoutControl(scalar);
    })) << report;
}

} // namespace
} // namespace tarn::input
