#pragma once

// One connected pointing device in the Hardware screen's grid: its category, brand and
// connection chips, product and category texts, battery chip, and six hardware facts. A pure
// view of one device value without controls, shown anew in place when the device or the language
// changes. The device's own texts may be of any length: each is cut to a bounded prefix and
// elided where it is drawn.

#include <array>
#include <string>

#include <QColor>
#include <QStringList>
#include <QWidget>

#include "TarnInputCore/Model/Pointer/ConnectedPointerDevice.h"
#include "TarnKit/Localization/TarnLanguage.h"

class QLabel;

namespace tarn::input {

class CapsuleChip;
class ElidedLabel;

class MouseDeviceHardwareCard : public QWidget {
    Q_OBJECT

public:
    MouseDeviceHardwareCard(
        const ConnectedPointerDevice& device, TarnLanguage language, QColor accent, QWidget* parent = nullptr);

    void showDevice(const ConnectedPointerDevice& device, TarnLanguage language);

    // The six hardware facts of the lower grid, in order: labels and their values ("—" for a
    // missing value).
    static QStringList specLabels(TarnLanguage language);
    static QStringList specValues(const ConnectedPointerDevice& device);
    // The serial as shown: its first 12 characters and "…" when longer.
    static QString shownSerial(const std::string& serial);

    QString brandChipText() const;
    QString connectionChipText() const;
    QString productText() const;
    QString categoryText() const;
    // Empty when the device reports no battery.
    QString batteryText() const;
    std::string batterySymbol() const;
    QColor batterySymbolColor() const;
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class BatteryChip;
    class CategoryTile;
    class SpecBadge;

    QWidget* buildHeader();
    QWidget* buildSpecGrid();

    ConnectedPointerDevice m_device;
    QColor m_accent;
    CategoryTile* m_categoryTile = nullptr;
    CapsuleChip* m_brandChip = nullptr;
    CapsuleChip* m_connectionChip = nullptr;
    ElidedLabel* m_product = nullptr;
    QLabel* m_category = nullptr;
    BatteryChip* m_batteryChip = nullptr;
    std::array<SpecBadge*, 6> m_specBadges {};
};

} // namespace tarn::input
