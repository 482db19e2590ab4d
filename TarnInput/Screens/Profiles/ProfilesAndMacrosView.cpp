/*
 * Builds the profiles screen: a live banner with the frontmost application and the settings
 * resolved for it, a card of per-app profiles with one-click templates, an add-profile row and
 * lazily built editor cards, and then the macro studio section. The constructor builds the three
 * sections in that order, then connects view-model signals to the sync methods. Each sync method
 * reads the view model's current state afresh, so it can run repeatedly and in any order. The
 * add-profile fields feed a NewProfileFormState, and its changed signal feeds them back through
 * syncForm. Profiles change only through view-model calls.
 */
#include "TarnInput/Screens/Profiles/ProfilesAndMacrosView.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <fmt/format.h>

#include "TarnInput/Screens/Controls/CapsuleChip.h"
#include "TarnInput/Screens/Controls/RunningAppsMenuButton.h"
#include "TarnInput/Screens/Profiles/AddedMarks.h"
#include "TarnInput/Screens/Profiles/AppProfileEditorCard.h"
#include "TarnInput/Screens/Profiles/MacroChoiceModel.h"
#include "TarnInput/Screens/Profiles/MacroStudioSectionView.h"
#include "TarnInput/Screens/Profiles/NewProfileFormState.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/LazyCardList.h"
#include "TarnInput/Screens/Widgets/RoundedPlate.h"
#include "TarnInput/Screens/Widgets/ScreenParts.h"
#include "TarnInput/Screens/Widgets/SymbolLabel.h"
#include "TarnInput/Screens/Widgets/VisualRect.h"
#include "TarnInput/ViewModel/ScreenModels/ProfilesViewModel.h"
#include "TarnInputCore/Model/Profiles/AppInputProfileEngine.h"
#include "TarnKit/UI/Buttons/TarnPrimaryButton.h"
#include "TarnKit/UI/Glass/TarnCardHeader.h"
#include "TarnKit/UI/Glass/TarnContinuousShape.h"
#include "TarnKit/UI/Glass/TarnGlassCard.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Text/TarnBidiText.h"
#include "TarnKit/UI/Text/TarnQString.h"
#include "TarnKit/UI/Text/TarnSymbolIcons.h"
#include "TarnKit/UI/Text/TarnTextStyles.h"

namespace tarn::input {

namespace {

constexpr double kCapsule = 1000;
// Shared by the running-app menu and the name field, so only the ID field stretches in the
// add-profile row.
constexpr int kFormFieldWidth = 170;
// About as tall as a profile card, until one is measured.
constexpr int kEstimatedCardHeight = 230;
// The status capsule stays a capsule beside the banner's texts whatever the profile's name.
constexpr int kCapsuleNameCharacters = 40;

// Replaces the alpha instead of scaling it: faded(m_accent, 0.35) has alpha 0.35 whatever the
// accent's own alpha was.
QColor faded(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// A template's button: a capsule with a coloured symbol before the application's name in white.
class TemplateButton : public QAbstractButton {
public:
    TemplateButton()
    {
        setFont(TarnTextStyles::systemFont(11.5, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
    }

    // Takes the symbol and its colour, while the name comes through setText. This method hides
    // QWidget::show rather than overriding it, so it is reached only through a TemplateButton
    // pointer, which is why syncTemplates casts.
    void show(std::string symbol, const QColor& symbolColor)
    {
        m_symbol = std::move(symbol);
        m_symbolColor = symbolColor;
        update();
    }

    const std::string& symbol() const { return m_symbol; }

    // Width is 10 padding + symbol side + 5 gap + text advance + 10 padding; with a 14 px side and
    // a 60 px name that is 99 px. The height is the text height plus 6 px above and below.
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        const double side = TarnSymbolIcons::sideForText(metrics);
        return QSize(qCeil(10 + side + 5 + metrics.horizontalAdvance(text()) + 10), qCeil(metrics.height() + 12));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        TarnContinuousShape::paintCapsule(painter, QRectF(rect()), TarnGlassTokens::surface2(), Qt::transparent);
        const QFontMetricsF metrics(font());
        const double side = TarnSymbolIcons::sideForText(metrics);
        // The symbol leads the name: on its right in a right-to-left layout.
        const QRectF symbolRect(10, (height() - side) / 2, side, side);
        // The width subtracts both 10 px paddings, the 5 px gap and the symbol, so the text fills
        // exactly the rest of the capsule.
        const QRectF textRect(10 + side + 5, 0, width() - side - 25, height());
        TarnSymbolIcons::paint(
            painter, visualRect(layoutDirection(), QRectF(rect()), symbolRect), m_symbol, m_symbolColor);
        painter.setFont(font());
        painter.setPen(Qt::white);
        TarnBidiText::drawText(
            painter, visualRect(layoutDirection(), QRectF(rect()), textRect), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    std::string m_symbol;
    QColor m_symbolColor;
};

} // namespace

// m_form and m_macroChoices are parented to this view and die with it. The view model is held by
// reference and must outlive the view.
ProfilesAndMacrosView::ProfilesAndMacrosView(ProfilesViewModel& viewModel, QColor accent, QWidget* parent)
    : ScreenPage(parent)
    , m_viewModel(viewModel)
    , m_accent(accent)
    , m_form(new NewProfileFormState(this))
    , m_macroChoices(new MacroChoiceModel(this))
{
    setObjectName("profilesScreen");
    addSection(buildBanner());
    addSection(buildProfilesCard());
    addSection(new MacroStudioSectionView(m_viewModel, m_accent, this));

    // A language change touches every text. A settings change leaves the fixed texts and the
    // banner alone, so it only re-marks templates and refreshes the profile list.
    connect(&m_viewModel, &ProfilesViewModel::languageChanged, this, [this] {
        syncTexts();
        syncBanner();
        syncTemplates();
        syncProfiles();
    });
    connect(&m_viewModel, &ProfilesViewModel::settingsChanged, this, [this] {
        syncTemplates();
        syncProfiles();
    });
    // Each of the four signals redraws the whole banner. When several fire for one app switch, the
    // banner is simply recomputed each time.
    for (const auto signal :
        {&ProfilesViewModel::activeResolutionChanged, &ProfilesViewModel::activeFrontmostAppNameChanged,
            &ProfilesViewModel::activeFrontmostBundleIDChanged, &ProfilesViewModel::activeProfileNameChanged}) {
        connect(&m_viewModel, signal, this, &ProfilesAndMacrosView::syncBanner);
    }
    // A card's active state is read from activeResolution, so a new match has to refresh the
    // profile list as well as the banner.
    connect(&m_viewModel, &ProfilesViewModel::activeResolutionChanged, this, &ProfilesAndMacrosView::syncProfiles);
    connect(m_form, &NewProfileFormState::changed, this, &ProfilesAndMacrosView::syncForm);
    // The signals report only later changes, so the first fill is done by hand, with the texts
    // first.
    syncTexts();
    syncBanner();
    syncTemplates();
    syncProfiles();
    syncForm();
}

QWidget* ProfilesAndMacrosView::buildBanner()
{
    auto* banner = new TarnGlassCard(16, 16);
    banner->setObjectName("liveBanner");
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    // A 10×10 chip with no text: only its fill colour, set in syncBanner, carries meaning (profile
    // in use or global).
    m_statusDot = new CapsuleChip;
    m_statusDot->setObjectName("statusDot");
    m_statusDot->setFixedSize(10, 10);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* appRow = makeRow(8);
    m_liveLabel = makeTextLabel(11.5, QFont::DemiBold, TarnGlassTokens::textSecondary(), false);
    m_frontmostName = makeElidedLabel(13.5, QFont::Bold, Qt::white);
    m_frontmostName->setObjectName("frontmostName");
    m_frontmostBundle = makeElidedLabel(10.5, QFont::Normal, TarnGlassTokens::textMuted(), TarnFontDesign::monospaced);
    m_frontmostBundle->setObjectName("frontmostBundleID");
    appRow->addWidget(m_liveLabel);
    appRow->addWidget(m_frontmostName);
    appRow->addWidget(m_frontmostBundle);
    appRow->addStretch(1);
    auto* chips = makeRow(10);
    // The order fixes the indexes syncBanner uses: 0 wheel, 1 smooth, 2 speed, 3 macros.
    const std::array<const char*, 4> chipNames {"wheelChip", "smoothChip", "speedChip", "macrosChip"};
    for (std::size_t index = 0; index < chipNames.size(); ++index) {
        auto& chip = m_resolutionChips[index];
        chip.plate = new RoundedPlate(kCapsule, faded(Qt::black, 0.24));
        chip.plate->setObjectName(chipNames[index]);
        auto* chipRow = new QHBoxLayout(chip.plate);
        chipRow->setContentsMargins(7, 2, 7, 2);
        chipRow->setSpacing(4);
        chip.label = makeTextLabel(10.5, QFont::Normal, TarnGlassTokens::textMuted(), false);
        chip.value
            = makeTextLabel(10.5, QFont::Bold, TarnGlassTokens::textPrimary(), false, TarnFontDesign::monospaced);
        // For example "speedChipValue", next to the plate's own "speedChip".
        chip.value->setObjectName(QString(chipNames[index]) + "Value");
        chipRow->addWidget(chip.label);
        chipRow->addWidget(chip.value);
        chips->addWidget(chip.plate);
    }
    chips->addStretch(1);
    texts->addLayout(appRow);
    texts->addLayout(chips);

    auto* dotAndTexts = makeRow(10);
    dotAndTexts->addWidget(m_statusDot);
    dotAndTexts->addLayout(texts, 1);

    // Fill and border are set on every syncBanner, accent-tinted while a profile applies.
    m_statusCapsule = new RoundedPlate(kCapsule, TarnGlassTokens::surface2());
    m_statusCapsule->setObjectName("profileCapsule");
    auto* capsuleRow = new QHBoxLayout(m_statusCapsule);
    capsuleRow->setContentsMargins(12, 6, 12, 6);
    m_statusText = new SymbolLabel("globe", TarnTextStyles::font(TarnTextStyle::callout, QFont::Bold), Qt::white);
    m_statusText->setObjectName("profileCapsuleText");
    capsuleRow->addWidget(m_statusText);

    // The dot and texts take the spare width, and the status capsule keeps its natural size.
    row->addLayout(dotAndTexts, 1);
    row->addWidget(m_statusCapsule, 0, Qt::AlignVCenter);
    banner->setContent(content);
    return banner;
}

QWidget* ProfilesAndMacrosView::buildProfilesCard()
{
    QVBoxLayout* column = nullptr;
    auto* card = makeScreenCard(14, &column);

    m_profilesTitle = makeCardHeader("square.stack.3d.up.fill", 15, Qt::white);
    m_profileCount = new CapsuleChip;
    m_profileCount->setObjectName("profileCount");
    m_profileCount->setTextFont(TarnTextStyles::font(TarnTextStyle::subheadline, QFont::DemiBold));
    m_profileCount->setColors(TarnGlassTokens::textSecondary(), TarnGlassTokens::surface2());
    m_profileCount->setPadding(8, 3);
    m_profilesTitle->addTrailing(m_profileCount);
    column->addWidget(m_profilesTitle);

    m_description = makeTextLabel(11.5, QFont::Normal, TarnGlassTokens::textSecondary(), true);
    column->addWidget(m_description);

    auto* templates = new QVBoxLayout;
    templates->setSpacing(8);
    m_templatesTitle = makeTextLabel(TarnTextStyle::callout, QFont::DemiBold, TarnGlassTokens::textSecondary(), false);
    templates->addWidget(m_templatesTitle);
    auto* templateRow = makeRow(8);
    // One button per template is made here. syncTemplates later indexes these buttons by a fresh
    // template list, so that list must keep the same length.
    m_templates = AppInputProfileEngine::builtInTemplates();
    for (std::size_t index = 0; index < m_templates.size(); ++index) {
        auto* button = new TemplateButton;
        button->setObjectName(QStringLiteral("template%1").arg(index));
        button->setText(QString::fromStdString(m_templates[index].appName));
        // Always handed to the view model, even when added already: it answers with its toast.
        connect(button, &QAbstractButton::clicked, this,
            [this, index] { m_viewModel.addProfileTemplate(m_templates[index]); });
        m_templateButtons.push_back(button);
        templateRow->addWidget(button);
    }
    templateRow->addStretch(1);
    templates->addLayout(templateRow);
    column->addLayout(templates);

    column->addWidget(buildAddProfileRow());

    m_emptyProfiles = makeTextLabel(TarnTextStyle::callout, QFont::Normal, TarnGlassTokens::textMuted(), true);
    m_emptyProfiles->setObjectName("emptyProfiles");
    m_emptyProfiles->setContentsMargins(0, 4, 0, 4);
    column->addWidget(m_emptyProfiles);
    // Uses at(), so an index outside the current profile list throws. setCount must therefore
    // track settings().appProfiles.size().
    const auto profileAt
        = [this](std::size_t index) -> const AppInputProfile& { return m_viewModel.settings().appProfiles.at(index); };
    // True only when the resolution matched a profile and its id equals this profile's id; with no
    // match, no card is active.
    const auto isActive = [this](const AppInputProfile& profile) {
        const auto& matched = m_viewModel.activeResolution().matchedProfileID;
        return matched && *matched == profile.id;
    };
    // The first callback builds a card for an index, the second refills an existing card with the
    // profile now at that index, and the third gives the profile's id as text, the key by which
    // cards follow their profiles.
    m_profileCards = new LazyCardList(
        {[this, profileAt, isActive](std::size_t index) -> QWidget* {
             const auto& profile = profileAt(index);
             return new AppProfileEditorCard(profile, isActive(profile), m_viewModel, *m_macroChoices, m_accent);
         },
            [profileAt, isActive](QWidget& card, std::size_t index) {
                const auto& profile = profileAt(index);
                static_cast<AppProfileEditorCard&>(card).showProfile(profile, isActive(profile));
            },
            [profileAt](std::size_t index) { return profileAt(index).id.toString(); }},
        14, kEstimatedCardHeight);
    m_profileCards->setObjectName("profileCards");
    column->addWidget(m_profileCards);
    return card;
}

QWidget* ProfilesAndMacrosView::buildAddProfileRow()
{
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The running applications are asked of the view model through the callback, not captured
    // here, so each use sees the current list.
    m_appMenu = new RunningAppsMenuButton({}, [this] { return m_viewModel.runningDesktopApps(); });
    m_appMenu->setObjectName("pickRunningApp");
    m_appMenu->setFixedWidth(kFormFieldWidth);
    // Picking an application goes through the form, which fills both fields. Its changed signal
    // then writes them back via syncForm.
    connect(m_appMenu, &RunningAppsMenuButton::applicationChosen, this,
        [this](const QString& bundleID, const QString& name) {
            m_form->pickApp(bundleID.toStdString(), name.toStdString());
        });
    m_nameField = new QLineEdit;
    m_nameField->setObjectName("profileNameField");
    m_nameField->setFixedWidth(kFormFieldWidth);
    // textEdited fires only for user typing, not for setText, so syncForm writing a value back
    // does not re-enter the form.
    connect(m_nameField, &QLineEdit::textEdited, this,
        [this](const QString& typed) { m_form->setAppName(typed.toStdString()); });
    m_bundleField = new QLineEdit;
    m_bundleField->setObjectName("profileBundleIDField");
    // Linux names applications by their desktop-file id; one text in every language.
    m_bundleField->setPlaceholderText("App ID (org.example.App)");
    connect(m_bundleField, &QLineEdit::textEdited, this,
        [this](const QString& typed) { m_form->setBundleID(typed.toStdString()); });
    m_addProfile = new TarnPrimaryButton;
    m_addProfile->setObjectName("addProfile");
    connect(m_addProfile, &QAbstractButton::clicked, this, &ProfilesAndMacrosView::addProfile);
    row->addWidget(m_appMenu);
    row->addWidget(m_nameField);
    row->addWidget(m_bundleField, 1);
    row->addWidget(m_addProfile);
    return holder;
}

// Hands the typed values to the view model as they are, including empty ones; the view model
// decides whether a profile is made.
void ProfilesAndMacrosView::addProfile()
{
    m_viewModel.addProfile(m_form->bundleID(), m_form->appName());
    // Emptied whatever the view model decided, a rejected entry too.
    m_form->setBundleID({});
    m_form->setAppName({});
}

// Every text is picked between English and Turkish by the view model's language. The App ID
// placeholder is set once and not here.
void ProfilesAndMacrosView::syncTexts()
{
    m_liveLabel->setText(tarnQText("Live Active App:", "Canlı Aktif Uygulama:", m_viewModel.language()));
    m_profilesTitle->setTitle(tarnQText("Per-App Automatic Mouse, Scroll & Button Profiles",
        "Uygulama Bazlı Otomatik Fare, Kaydırma & Tuş Profilleri", m_viewModel.language()));
    m_description->setText(
        tarnQText("Automatically switch wheel direction, smooth scroll, speed, button actions, and macro "
                  "bindings the moment you focus an app.",
            "Uygulamalar arasında geçiş yaptığınız anda tekerlek yönünü, akıcı kaydırmayı, hızı, tuş atamalarını ve "
            "makroları otomatik uyarlar.",
            m_viewModel.language()));
    m_templatesTitle->setText(tarnQText("1-Click Developer & Designer Templates",
        "Tek Tık Geliştirici & Tasarımcı Şablonları", m_viewModel.language()));
    m_appMenu->setText(plainButtonText(tarnQText("Pick Running App", "Açık Uygulama Seç", m_viewModel.language())));
    m_nameField->setPlaceholderText(
        tarnQText("App Name (e.g. Arc)", "Uygulama Adı (örn. Arc)", m_viewModel.language()));
    m_addProfile->setText(plainButtonText(tarnQText("Add Profile", "Profil Ekle", m_viewModel.language())));
    m_emptyProfiles->setText(tarnQText("No per-app profiles yet. Pick a template above (Xcode, VS Code, Figma, Chrome, "
                                       "Safari) or add any running app.",
        "Henüz uygulama profili yok. Yukarıdaki hazır şablonlardan tek tıkla ekleyin veya açık bir uygulama seçin.",
        m_viewModel.language()));
}

// Rebuilds the whole banner from the active resolution. It runs on any of the four frontmost and
// resolution signals and on language changes.
void ProfilesAndMacrosView::syncBanner()
{
    const auto& resolution = m_viewModel.activeResolution();
    const bool usingProfile = resolution.isUsingAppProfile();
    m_statusDot->setColors(Qt::transparent, usingProfile ? TarnGlassTokens::success() : m_accent);
    m_frontmostName->setFullText(boundedText(m_viewModel.activeFrontmostAppName()));
    const auto& bundleID = m_viewModel.activeFrontmostBundleID();
    m_frontmostBundle->setFullText(bundleID ? boundedText(*bundleID) : QString());
    // Hidden when the frontmost application has no ID, so no empty monospaced slot remains beside
    // the name.
    m_frontmostBundle->setVisible(bundleID.has_value());

    // Adds the colon after translating, so "Speed" becomes "Speed:" and "Hız" becomes "Hız:".
    const auto showChip = [this](std::size_t index, std::string_view en, std::string_view tr, const QString& value) {
        const QString label = tarnQText(en, tr, m_viewModel.language()) + ":";
        auto& chip = m_resolutionChips[index];
        chip.label->setText(label);
        chip.value->setText(value);
        // Label and value read as one phrase, in the direction of the label's words: "Speed: 1.80×"
        // also in a mirrored window.
        chip.plate->setLayoutDirection(TarnBidiText::directionOf(label));
    };
    showChip(0, "Wheel", "Tekerlek",
        resolution.reverseMouseWheel ? tarnQText("Reversed", "Ters", m_viewModel.language())
                                     : tarnQText("Natural", "Doğal", m_viewModel.language()));
    showChip(1, "Smooth", "Akıcı",
        resolution.smoothScrollEnabled ? tarnQText("On", "Açık", m_viewModel.language())
                                       : tarnQText("Off", "Kapalı", m_viewModel.language()));
    showChip(2, "Speed", "Hız", AppProfileEditorCard::speedText(resolution.scrollSpeedMultiplier));
    const auto macros = resolution.macroBindings.size();
    showChip(3, "Macros", "Makro", QString::number(macros));
    // The macros chip shows only when the resolution binds at least one macro. The other three
    // chips are always visible.
    m_resolutionChips[3].plate->setVisible(macros > 0);

    const auto& profileName = m_viewModel.activeProfileName();
    m_statusText->setSymbol(usingProfile ? "sparkles" : "globe");
    // A profile name is shown as "Profile: " plus the name bounded to kCapsuleNameCharacters.
    // Without a profile name the capsule reads "Global Default".
    m_statusText->setText(profileName ? tarnQText("Profile: ", "Profil: ", m_viewModel.language())
                + boundedText(*profileName, kCapsuleNameCharacters)
                                      : tarnQText("Global Default", "Global Varsayılan", m_viewModel.language()));
    m_statusCapsule->setFill(usingProfile ? faded(m_accent, 0.35) : TarnGlassTokens::surface2());
    m_statusCapsule->setBorder(usingProfile ? faded(m_accent, 0.75) : TarnGlassTokens::borderSubtle());
}

void ProfilesAndMacrosView::syncTemplates()
{
    // Fresh templates each time, each with a new id: a template added, removed and added again
    // never brings back the id of a profile that is gone.
    m_templates = AppInputProfileEngine::builtInTemplates();
    // One mark per template, true when a saved profile has the same bundleIdentifier. A template
    // already in use gets a green checkmark, and the others get an accent plus sign.
    const auto added = addedMarks(m_templates, m_viewModel.settings().appProfiles, &AppInputProfile::bundleIdentifier);
    for (std::size_t index = 0; index < m_templates.size(); ++index) {
        static_cast<TemplateButton*>(m_templateButtons[index])
            ->show(added[index] ? "checkmark.circle.fill" : "plus.circle.fill",
                added[index] ? TarnGlassTokens::success() : m_accent);
    }
}

// Refreshes the count chip, the macro choices and the card list after any settings, language or
// resolution change.
void ProfilesAndMacrosView::syncProfiles()
{
    const auto& settings = m_viewModel.settings();
    // Reads like "3 profiles" in English or "3 profil" in Turkish.
    m_profileCount->setText(
        QString::number(settings.appProfiles.size()) + " " + tarnQText("profiles", "profil", m_viewModel.language()));
    // The pickers' entries first: the cards then show their bindings among them.
    m_macroChoices->setMacros(settings.macros, m_viewModel.language());
    // Only the count is passed on; LazyCardList reaches each profile through the callbacks set up
    // in buildProfilesCard.
    m_profileCards->setCount(settings.appProfiles.size());
    // Shown exactly when there are zero profiles, under the templates.
    m_emptyProfiles->setVisible(settings.appProfiles.empty());
}

void ProfilesAndMacrosView::syncForm()
{
    // Pairs each line edit with the form value it mirrors.
    const std::pair<QLineEdit*, QString> fields[] {{m_nameField, QString::fromStdString(m_form->appName())},
        {m_bundleField, QString::fromStdString(m_form->bundleID())}};
    for (const auto& [field, value] : fields) {
        // Only a real change is written, so typing keeps its cursor.
        if (field->text() != value) {
            // Blocking also stops the line edit's own text signals while the value is written
            // back.
            const QSignalBlocker blocker(field);
            field->setText(value);
        }
    }
}

} // namespace tarn::input
