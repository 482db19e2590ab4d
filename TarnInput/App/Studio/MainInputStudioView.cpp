/*
 * Builds the studio's main window: a header, a body column and a toast that floats over both. The
 * header holds the brand, version badge, subtitle, one tab button per kStudioTabs entry and the
 * engine pill. The body column holds a divider, the permission banner and the tab screens, which
 * are created on first selection and then kept. The view model holds the state: buttons only call
 * into it, and each of its change signals runs a sync method that rereads it and updates the
 * widgets. The toast is placed by hand and slides and fades through one QVariantAnimation, whose
 * 0-to-1 value is the progress placeToast uses.
 */
#include "TarnInput/App/Studio/MainInputStudioView.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "TarnInput/App/Studio/EnginePillButton.h"
#include "TarnInput/App/Studio/StudioTabButton.h"
#include "TarnInput/Screens/PermissionStepsDialog.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/RoundedPlate.h"
#include "TarnInput/Screens/Widgets/ScreenParts.h"
#include "TarnInput/Screens/Widgets/SymbolLabel.h"
#include "TarnInput/ViewModel/InputStudioViewModel.h"
#include "TarnKit/Foundation/Identity/BuildInfo.h"
#include "TarnKit/Foundation/Identity/TarnAppVersion.h"
#include "TarnKit/UI/Brand/TarnBrandMark.h"
#include "TarnKit/UI/Buttons/TarnPrimaryButton.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Glass/TarnGroundBackground.h"
#include "TarnKit/UI/Glass/TarnProductPalette.h"
#include "TarnKit/UI/Glass/TarnToastBanner.h"
#include "TarnKit/UI/Text/TarnQString.h"
#include "TarnKit/UI/Text/TarnTextStyles.h"
#include "TarnKit/UI/Version/TarnVersionBadgeButton.h"

namespace tarn::input {

namespace {

// Length of one toast entrance or exit, handed to the animation in whole milliseconds.
constexpr auto kToastAnimation = std::chrono::milliseconds(200);

// Passes the size explicitly, so the view needs no terminating NUL.
QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Works on a copy, so the token colour passed in is left unchanged.
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(opacity);
    return color;
}

} // namespace

MainInputStudioView::MainInputStudioView(
    InputStudioViewModel& viewModel, QColor accent, const StudioKit& kit, QWidget* parent)
    : TarnUnifiedTitlebarWindow(
        TarnUnifiedTitlebarMode::unifiedHeader, viewModel.language(), 16, 14, kit.doubleClickPreference, parent)
    , m_viewModel(viewModel)
    , m_accent(accent)
    , m_kit(kit)
{
    setObjectName("studioView");
    // The background is a plain child outside any layout. lower() keeps it behind the other
    // children, and resizeEvent makes it fill the window.
    m_ground = new TarnGroundBackground(TarnProductPalette::deepAbyss, this);
    m_ground->lower();

    m_header = buildHeader();
    m_body = new QWidget;
    m_body->setObjectName("studioBody");
    m_bodyColumn = new QVBoxLayout(m_body);
    m_bodyColumn->setContentsMargins(0, 0, 0, 0);
    m_bodyColumn->setSpacing(0);
    // A one-pixel plate in the subtle border colour, separating the header from the body.
    auto* divider = new RoundedPlate(0, TarnGlassTokens::borderSubtle());
    divider->setObjectName("headerDivider");
    divider->setFixedHeight(1);
    m_bodyColumn->addWidget(divider);
    // The banner sits above every screen because showSelectedScreen appends screens to this column
    // later.
    m_banner = buildPermissionBanner();
    m_bodyColumn->addWidget(m_banner);

    setHeaderContent(m_header, 52, 18, 8);
    setContent(m_body);

    // The toast is a direct child kept out of every layout so it can overlay the content; it stays
    // hidden until syncToast has a message.
    m_toast = new TarnToastBanner(QString(), false, this);
    m_toast->setObjectName("toast");
    // The opacity effect is parented to the toast and is set by placeToast together with the
    // toast's position.
    m_toastOpacity = new QGraphicsOpacityEffect(m_toast);
    m_toast->setGraphicsEffect(m_toastOpacity);
    m_toast->hide();
    m_toastAnimation = new QVariantAnimation(this);
    m_toastAnimation->setDuration(static_cast<int>(kToastAnimation.count()));
    m_toastAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    // Each animation step moves and fades the toast to the current progress value.
    connect(m_toastAnimation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { placeToast(value.toDouble()); });
    // When either direction ends, the toast is hidden only if no message is pending, so a finished
    // entrance stays on screen and a finished exit disappears.
    connect(m_toastAnimation, &QVariantAnimation::finished, this, [this] {
        if (!m_viewModel.toastMessage()) {
            m_toast->hide();
        }
    });

    connect(&m_viewModel, &InputStudioViewModel::selectedTabChanged, this, &MainInputStudioView::showSelectedScreen);
    connect(&m_viewModel, &InputStudioViewModel::languageChanged, this, &MainInputStudioView::syncTexts);
    connect(&m_viewModel, &InputStudioViewModel::settingsChanged, this, &MainInputStudioView::syncEngine);
    connect(&m_viewModel, &InputStudioViewModel::isTapActiveChanged, this, &MainInputStudioView::syncEngine);
    connect(&m_viewModel, &InputStudioViewModel::isAccessibilityGrantedChanged, this, &MainInputStudioView::syncBanner);
    connect(&m_viewModel, &InputStudioViewModel::activeProfileNameChanged, this, &MainInputStudioView::syncSubtitle);
    connect(&m_viewModel, &InputStudioViewModel::connectedDevicesChanged, this, &MainInputStudioView::syncSubtitle);
    // A new toast publishes its message and then its error flag; a cleared one only the message.
    connect(&m_viewModel, &InputStudioViewModel::toastMessageChanged, this, &MainInputStudioView::syncToast);
    // For a new toast, the first call may start the entrance with the previous error flag. The
    // second call then finds the toast shown and not leaving, so it only updates the flag and
    // leaves the running animation alone.
    connect(&m_viewModel, &InputStudioViewModel::toastIsErrorChanged, this, &MainInputStudioView::syncToast);

    // Seeds every widget from the current state once. syncTexts must run after buildHeader because
    // it inserts the version badge into m_titleRow, and it runs syncSubtitle and syncEngine
    // itself.
    syncTexts();
    syncEngine();
    syncBanner();
    // Creates the screen of the tab selected at start.
    showSelectedScreen();
    syncToast();
}

QWidget* MainInputStudioView::buildHeader()
{
    auto* header = new QWidget;
    header->setObjectName("studioHeader");
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(buildBrandBlock(), 0, Qt::AlignVCenter);
    row->addStretch(1);

    auto* strip = new QHBoxLayout;
    strip->setSpacing(4);
    // m_tabButtons is filled in kStudioTabs order, which every sync method relies on to pair each
    // button with its tab.
    for (std::size_t index = 0; index < kStudioTabs.size(); ++index) {
        const auto& info = kStudioTabs[index];
        auto* button = new StudioTabButton(std::string(info.symbol), m_accent);
        button->setObjectName(qText(info.name) + "Tab");
        // The click only tells the view model; the button's selected look changes when
        // selectedTabChanged reaches showSelectedScreen.
        connect(button, &QAbstractButton::clicked, this, [this, tab = info.tab] { m_viewModel.setSelectedTab(tab); });
        m_tabButtons[index] = button;
        strip->addWidget(button);
    }
    row->addLayout(strip);
    row->addStretch(1);

    m_enginePill = new EnginePillButton;
    m_enginePill->setObjectName("enginePill");
    // Likewise, the pill's state and label follow settingsChanged rather than the click itself.
    connect(m_enginePill, &QAbstractButton::clicked, this, [this] { m_viewModel.toggleEngine(); });
    row->addWidget(m_enginePill, 0, Qt::AlignVCenter);
    return header;
}

QWidget* MainInputStudioView::buildBrandBlock()
{
    auto* brand = new QWidget;
    brand->setObjectName("brandBlock");
    brand->setMaximumWidth(kBrandMaxWidth);
    auto* row = new QHBoxLayout(brand);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(9);
    row->addWidget(new TarnBrandMark(24, TarnBrandMarkStyle::currentApp()), 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    // Kept as a member so replaceVersionBadge can insert the badge at index 1, between the title
    // and the stretch.
    m_titleRow = new QHBoxLayout;
    m_titleRow->setSpacing(7);
    auto* title = makeTextLabel(16, QFont::Bold, TarnGlassTokens::textPrimary(), false);
    title->setObjectName("studioTitle");
    title->setText("TarnInput");
    m_titleRow->addWidget(title);
    m_titleRow->addStretch(1);
    column->addLayout(m_titleRow);

    m_subtitle = new ElidedLabel;
    m_subtitle->setFont(TarnTextStyles::systemFont(10.5));
    m_subtitle->setObjectName("headerSubtitle");
    column->addWidget(m_subtitle);
    row->addLayout(column, 1);
    return brand;
}

void MainInputStudioView::replaceVersionBadge()
{
    // On the first call m_versionBadge is null and delete does nothing. Later calls discard the
    // badge built with the old language, since the language is passed when a badge is constructed.
    delete m_versionBadge;
    TarnVersionAndLogsView::Services services;
    services.feedback = &m_kit.feedback;
    m_versionBadge
        = new TarnVersionBadgeButton("TarnInput", TarnAppVersion::current(BuildInfo::current(), "1.0.0", "100"),
            &m_kit.logger, TarnProductPalette::deepAbyss, m_viewModel.language(), false, true, services);
    m_versionBadge->setObjectName("versionBadge");
    m_titleRow->insertWidget(1, m_versionBadge, 0, Qt::AlignVCenter);
}

QWidget* MainInputStudioView::buildPermissionBanner()
{
    // The banner is filled with the warning colour at 16 % opacity, while its lock symbol uses the
    // full warning colour.
    auto* banner = new RoundedPlate(0, withOpacity(TarnGlassTokens::warning(), 0.16));
    banner->setObjectName("permissionBanner");
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(12);
    auto* lock = new SymbolLabel("lock.shield.fill", TarnTextStyles::systemFont(14), TarnGlassTokens::warning());
    row->addWidget(lock, 0, Qt::AlignVCenter);
    m_bannerText = makeTextLabel(12.5, QFont::Normal, TarnGlassTokens::textPrimary(), true);
    m_bannerText->setObjectName("permissionBannerText");
    row->addWidget(m_bannerText, 1);
    m_grantButton = new TarnPrimaryButton;
    m_grantButton->setObjectName("grantPermissionButton");
    connect(m_grantButton, &QAbstractButton::clicked, this, &MainInputStudioView::onGrantPermissionClicked);
    row->addWidget(m_grantButton, 0, Qt::AlignVCenter);
    return banner;
}

void MainInputStudioView::onGrantPermissionClicked()
{
    // Linux has no prompt that grants the permission: the program shows the commands itself (a
    // help page would need a browser). The banner goes when the watcher sees the permission.
    if (!m_viewModel.requestInputPermission()) {
        PermissionStepsDialog::present(*this, m_viewModel.language());
    }
}

// Screens are built lazily: a tab's screen is made on its first selection and appended to the body
// column with stretch 1. After that it is only shown or hidden, and a tab never visited has no
// screen.
void MainInputStudioView::showSelectedScreen()
{
    const InputStudioTab selected = m_viewModel.selectedTab();
    for (std::size_t index = 0; index < kStudioTabs.size(); ++index) {
        const bool chosen = kStudioTabs[index].tab == selected;
        m_tabButtons[index]->setSelected(chosen);
        if (chosen && m_screens[index] == nullptr) {
            m_screens[index] = createStudioScreen(selected, m_viewModel, m_accent, m_body);
            m_bodyColumn->addWidget(m_screens[index], 1);
        }
        if (m_screens[index] != nullptr) {
            m_screens[index]->setVisible(chosen);
        }
    }
}

// Returns nullptr when the selected tab's screen has not been built yet or the tab is not in
// kStudioTabs.
QWidget* MainInputStudioView::currentScreen() const
{
    for (std::size_t index = 0; index < kStudioTabs.size(); ++index) {
        if (kStudioTabs[index].tab == m_viewModel.selectedTab()) {
            return m_screens[index];
        }
    }
    return nullptr;
}

void MainInputStudioView::syncTexts()
{
    // Setting new text can change a button's size hint, hence updateGeometry after each one.
    for (std::size_t index = 0; index < kStudioTabs.size(); ++index) {
        m_tabButtons[index]->setText(tarnQText(kStudioTabs[index].en, kStudioTabs[index].tr, m_viewModel.language()));
        m_tabButtons[index]->updateGeometry();
    }
    m_bannerText->setText(
        tarnQText("Input device permission is required for Smooth Scroll, Live Polling Hz, Double-Click "
                  "Fixer, Easy Window Drag (Ctrl+Alt), Gestures & Side Buttons.",
            "Akıcı Kaydırma, Canlı Hz Ölçümü, Çift Tık Engelleyici, Pencere Taşıma (Ctrl+Alt), Fare Hareketleri ve Yan "
            "Tuşlar "
            "için giriş aygıtı izni gerekir.",
            m_viewModel.language()));
    m_grantButton->setText(tarnQText("Grant Permission", "İzin Ver", m_viewModel.language()));
    // The badge is rebuilt on every language change; syncSubtitle and syncEngine follow because
    // their texts are translated too.
    replaceVersionBadge();
    syncSubtitle();
    syncEngine();
}

// Picks the first that applies: the active profile name, then the primary external mouse's brand
// and product, then a fixed tagline. For a profile named Work in English, this gives "Active
// Profile: Work".
QString MainInputStudioView::subtitleText() const
{
    if (const auto& profile = m_viewModel.activeProfileName()) {
        return tarnQText("Active Profile: ", "Aktif Profil: ", m_viewModel.language())
            + QString::fromStdString(*profile);
    }
    if (const auto device = m_viewModel.primaryExternalMouse()) {
        return QString::fromStdString(device->brandName + " · " + device->productName);
    }
    return tarnQText(
        "Hardware · Scroll · Profiles & Macros", "Donanım · Kaydırma · Profiller & Makro", m_viewModel.language());
}

void MainInputStudioView::syncSubtitle()
{
    m_subtitle->setFullText(subtitleText());
    QPalette palette = m_subtitle->palette();
    // The accent colour marks an active profile; the other subtitles use the secondary text
    // colour.
    palette.setColor(
        QPalette::WindowText, m_viewModel.activeProfileName() ? m_accent : TarnGlassTokens::textSecondary());
    m_subtitle->setPalette(palette);
}

void MainInputStudioView::syncEngine()
{
    const bool enabled = m_viewModel.settings().engineEnabled;
    m_enginePill->setEngineEnabled(enabled);
    m_enginePill->setTapActive(m_viewModel.isTapActive());
    m_enginePill->setText(enabled ? tarnQText("Active", "Aktif", m_viewModel.language())
                                  : tarnQText("Paused", "Duraklatıldı", m_viewModel.language()));
    // The label length differs between the two states, so the layout is asked to recompute the
    // pill's size.
    m_enginePill->updateGeometry();
}

void MainInputStudioView::syncBanner()
{
    // The banner is shown exactly while the view model reports the permission as not granted.
    m_banner->setVisible(!m_viewModel.isAccessibilityGranted());
}

void MainInputStudioView::syncToast()
{
    const auto& message = m_viewModel.toastMessage();
    // leaving means an exit is running, recognised by the animation heading to 0.
    const bool leaving
        = m_toastAnimation->state() == QAbstractAnimation::Running && m_toastAnimation->endValue().toDouble() == 0.0;
    if (message) {
        m_toast->setMessage(QString::fromStdString(*message));
        m_toast->setError(m_viewModel.toastIsError());
        // A shown toast that is not leaving is updated in place. It keeps the entrance's current
        // progress if that is still running, or else sits fully at 1.0.
        if (!m_toast->isHidden() && !leaving) {
            // A newer toast replaces the one on show in place.
            placeToast(m_toastAnimation->state() == QAbstractAnimation::Running
                    ? m_toastAnimation->currentValue().toDouble()
                    : 1.0);
            return;
        }
        // A hidden or leaving toast starts a fresh entrance from 0, so an exit caught at 0.4 jumps
        // back to fully hidden and slides in again.
        animateToast(true);
    } else if (!m_toast->isHidden() && !leaving) {
        animateToast(false);
    }
}

void MainInputStudioView::animateToast(bool entering)
{
    // Stopping first lets the start and end values change without disturbing a running animation.
    m_toastAnimation->stop();
    // With the window not visible, entering shows the toast at rest and fully opaque, and leaving
    // hides it. placeToast(1.0) sets the opacity back to 1 in both cases.
    if (!isVisible()) {
        // Nothing to watch: the toast takes its place (or goes) at once.
        m_toast->setVisible(entering);
        placeToast(1.0);
        return;
    }
    m_toast->show();
    m_toast->raise();
    m_toastAnimation->setStartValue(entering ? 0.0 : 1.0);
    m_toastAnimation->setEndValue(entering ? 1.0 : 0.0);
    placeToast(entering ? 0.0 : 1.0);
    m_toastAnimation->start();
}

void MainInputStudioView::placeToast(double progress)
{
    // Side padding equals the bottom padding. The result is clamped at zero, so a very narrow
    // window gives a zero-width toast rather than a negative one.
    const int available = std::max(0, width() - 2 * kToastBottomPadding);
    const int toastWidth = std::min(m_toast->sizeHint().width(), available);
    // The height is taken at the width the toast will actually have, not at its preferred width.
    const int toastHeight = m_toast->heightForWidth(toastWidth);
    const int restingTop = height() - kToastBottomPadding - toastHeight;
    // Enters from the bottom edge while fading in; leaves the same way.
    const int top = restingTop + static_cast<int>((1.0 - progress) * (toastHeight + kToastBottomPadding));
    m_toast->setGeometry((width() - toastWidth) / 2, top, toastWidth, toastHeight);
    // Opacity tracks progress, so position and fade move together.
    m_toastOpacity->setOpacity(progress);
}

void MainInputStudioView::resizeEvent(QResizeEvent* event)
{
    TarnUnifiedTitlebarWindow::resizeEvent(event);
    // The ground is outside any layout, so it is sized here to cover the whole window.
    m_ground->setGeometry(rect());
    // A visible toast is placed again for the new size, at its current progress, or at rest when
    // no animation is running.
    if (!m_toast->isHidden()) {
        placeToast(m_toastAnimation->state() == QAbstractAnimation::Running
                ? m_toastAnimation->currentValue().toDouble()
                : 1.0);
    }
}

} // namespace tarn::input
