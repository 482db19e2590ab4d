/*
 * Builds the Buttons screen from two cards: a global card with the remap switch and one action
 * picker per extra mouse button, and a rules card with an add-rule form above a lazily built list
 * of per-application rule rows. syncTexts fills every picker and label in the view model's
 * language. syncSettings and syncForm set the widgets from stored state with their signals
 * blocked, so showing a value never writes it back. User input goes one way: pickers and switches
 * call the view model, and the form's fields feed NewRuleFormState, whose changed signal returns
 * through syncForm. Rule rows read m_shownRules, a copy that syncRules refreshes when the stored
 * overrides differ from it.
 */
#include "TarnInput/Screens/MouseButtonsView.h"

#include <functional>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "TarnInput/Screens/Controls/RunningAppsMenuButton.h"
#include "TarnInput/Screens/Controls/SwitchToggle.h"
#include "TarnInput/Screens/Controls/SymbolButton.h"
#include "TarnInput/Screens/Profiles/NewRuleFormState.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/LazyCardList.h"
#include "TarnInput/Screens/Widgets/RoundedPlate.h"
#include "TarnInput/Screens/Widgets/ScreenParts.h"
#include "TarnInput/Screens/Widgets/SymbolLabel.h"
#include "TarnInput/ViewModel/ScreenModels/ButtonsViewModel.h"
#include "TarnKit/UI/Buttons/TarnPrimaryButton.h"
#include "TarnKit/UI/Glass/TarnCardHeader.h"
#include "TarnKit/UI/Glass/TarnGlassCard.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Text/TarnQString.h"
#include "TarnKit/UI/Text/TarnSymbolIcons.h"

namespace tarn::input {

namespace {

// About what a rule row measures at the studio's text sizes.
constexpr int kEstimatedRuleRowHeight = 56;

// Returns the position of `value` in `values`, found by linear search. An absent value gives N,
// one past the last entry; the third entry gives 2.
template <std::size_t N, typename Value> int indexOf(const std::array<Value, N>& values, Value value)
{
    return static_cast<int>(std::find(values.begin(), values.end(), value) - values.begin());
}

// Keeps a picker's entries in the order of `values`, each labelled in `language`.
template <std::size_t N, typename Value>
void labelEntries(QComboBox* picker, const std::array<Value, N>& values, TarnLanguage language)
{
    // Existing entries are relabelled in place rather than cleared and re-added, so a picker keeps
    // its current choice when the language changes. Missing entries are appended, which is how an
    // empty picker is first filled.
    for (std::size_t index = 0; index < N; ++index) {
        const QString label = tarnQText(labelEN(values[index]), labelTR(values[index]), language);
        if (static_cast<int>(index) < picker->count()) {
            picker->setItemText(static_cast<int>(index), label);
        } else {
            picker->addItem(label);
        }
    }
}

// One per-application rule: its switch, the application's name and id, and button → action with
// the trash. Shown anew in place when the rules change; its controls act on the rule it shows at
// the moment of the click. Names are cut to a bounded prefix and elided where they are drawn.
class RuleRow : public RoundedPlate {
public:
    using Operation = std::function<void(AppButtonRule rule)>;

    // Builds the row once. The two operations sit in the click handlers and receive whatever rule
    // showRule stored last, so a reused row acts on its new rule without being rebuilt.
    RuleRow(const QColor& accent, Operation toggle, Operation remove)
        : RoundedPlate(10, TarnGlassTokens::surface2())
        , m_toggle(new SwitchToggle)
        , m_name(makeElidedLabel(
              TarnTextStyles::size(TarnTextStyle::body), QFont::DemiBold, TarnGlassTokens::textPrimary()))
        , m_bundle(makeElidedLabel(10.5, QFont::Normal, TarnGlassTokens::textMuted(), TarnFontDesign::monospaced))
        , m_button(makeTextLabel(11.5, QFont::Normal, TarnGlassTokens::textSecondary(), false))
        , m_action(makeTextLabel(11.5, QFont::DemiBold, accent, false))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(10);
        m_toggle->setObjectName("ruleEnabled");
        m_toggle->setControlSize(SwitchToggle::Size::small);
        m_toggle->setAccent(accent);
        // The stored flag is inverted whatever the switch shows; the row is shown again from it.
        // Each operation rebuilds the list this row shows: it is handed a copy of the rule.
        QObject::connect(
            m_toggle, &QAbstractButton::clicked, this, [this, toggle = std::move(toggle)] { toggle(m_rule); });
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        names->addWidget(m_name);
        names->addWidget(m_bundle);
        m_button->setObjectName("ruleButtonLabel");
        auto* arrow = new SymbolLabel("arrow.right", TarnTextStyles::font(TarnTextStyle::caption), accent);
        m_action->setObjectName("ruleActionLabel");
        auto* trash = new SymbolButton("trash", TarnGlassTokens::danger(), 15);
        trash->setObjectName("removeRule");
        QObject::connect(
            trash, &QAbstractButton::clicked, this, [this, remove = std::move(remove)] { remove(m_rule); });
        // The names column gets stretch factor 1, so it takes the spare width and its elided
        // labels shrink first.
        layout->addWidget(m_toggle);
        layout->addLayout(names, 1);
        layout->addWidget(m_button);
        layout->addWidget(arrow);
        layout->addWidget(m_action);
        layout->addWidget(trash);
    }

    // Rebinds the row to `rule`. The object name becomes "rule:" followed by the rule's id, so
    // each row can be found by the rule it shows. The button and action names are looked up in
    // `language`.
    void showRule(const AppButtonRule& rule, TarnLanguage language)
    {
        m_rule = rule;
        setObjectName(QString::fromStdString("rule:" + rule.id.toString()));
        m_toggle->setChecked(rule.isEnabled);
        m_name->setFullText(boundedText(rule.appDisplayName));
        m_bundle->setFullText(boundedText(rule.bundleIdentifier));
        m_button->setText(tarnQText(labelEN(rule.button), labelTR(rule.button), language));
        m_action->setText(tarnQText(labelEN(rule.action), labelTR(rule.action), language));
    }

private:
    // The rule last shown, which both click handlers pass on; showRule must set it before any
    // click can reach them.
    AppButtonRule m_rule;
    SwitchToggle* m_toggle;
    ElidedLabel* m_name;
    ElidedLabel* m_bundle;
    QLabel* m_button;
    QLabel* m_action;
};

} // namespace

// Cards are built first because the sync calls below write into their widgets. syncTexts must run
// before syncSettings and syncForm: it gives the empty button picker its entries, and a current
// index only takes effect once entries exist.
MouseButtonsView::MouseButtonsView(ButtonsViewModel& viewModel, QColor accent, QWidget* parent)
    : ScreenPage(parent)
    , m_viewModel(viewModel)
    , m_accent(accent)
    , m_form(new NewRuleFormState(this))
{
    setObjectName("buttonsScreen");
    addSection(buildGlobalCard());
    addSection(buildRulesCard());
    // Rule rows show button and action names in the chosen language, so a language change redraws
    // the rules as well as the fixed texts.
    connect(&m_viewModel, &ButtonsViewModel::languageChanged, this, [this] {
        syncTexts();
        syncRules();
    });
    connect(&m_viewModel, &ButtonsViewModel::settingsChanged, this, &MouseButtonsView::syncSettings);
    // Every change of the form, whether typed or from a picked app, is mirrored back into its
    // fields.
    connect(m_form, &NewRuleFormState::changed, this, &MouseButtonsView::syncForm);
    syncTexts();
    syncSettings();
    syncForm();
}

// Its entries follow kAllMouseButtonActions one for one, so an activated index can be used
// directly as an index into that array.
QComboBox* MouseButtonsView::actionPicker(const char* name)
{
    auto* picker = new QComboBox;
    picker->setObjectName(name);
    labelEntries(picker, kAllMouseButtonActions, m_viewModel.language());
    return picker;
}

QWidget* MouseButtonsView::buildGlobalCard()
{
    QVBoxLayout* column = nullptr;
    auto* card = makeScreenCard(14, &column);
    m_globalTitle = makeCardHeader("hand.tap.fill", 14.5, TarnGlassTokens::textPrimary());
    m_remapSwitch = new SwitchToggle;
    m_remapSwitch->setObjectName("buttonRemap");
    m_remapSwitch->setControlSize(SwitchToggle::Size::small);
    m_remapSwitch->setAccent(m_accent);
    m_remapSwitch->setLabelColor(TarnGlassTokens::textSecondary());
    // The switch's new checked state after a user click goes straight to the view model.
    // syncSettings later shows the stored flag.
    connect(m_remapSwitch, &QAbstractButton::clicked, &m_viewModel, &ButtonsViewModel::setButtonRemap);
    m_globalTitle->addTrailing(m_remapSwitch);
    column->addWidget(m_globalTitle);

    // One row per entry of kAllMouseButtonKinds. Labels and pickers are stored at the same index,
    // which syncTexts and syncSettings rely on when they walk the same array.
    for (std::size_t index = 0; index < kAllMouseButtonKinds.size(); ++index) {
        auto* row = makeRow();
        m_buttonLabels[index]
            = makeTextLabel(TarnTextStyle::body, QFont::Medium, TarnGlassTokens::textPrimary(), false);
        m_buttonLabels[index]->setFixedWidth(210);
        // The name is globalAction followed by the button's raw value, so each picker can be found
        // by its button.
        auto* picker = actionPicker(
            QStringLiteral("globalAction%1").arg(rawValue(kAllMouseButtonKinds[index])).toLatin1().constData());
        fitPickerToEntries(picker, 260);
        // The button is captured by value for each row, so each picker writes its own button's
        // action. The chosen index selects from kAllMouseButtonActions.
        connect(picker, &QComboBox::activated, this, [this, button = kAllMouseButtonKinds[index]](int chosen) {
            m_viewModel.setGlobalAction(button, kAllMouseButtonActions[static_cast<std::size_t>(chosen)]);
        });
        m_globalPickers[index] = picker;
        row->addWidget(m_buttonLabels[index]);
        row->addStretch(1);
        row->addWidget(picker);
        column->addLayout(row);
    }
    return card;
}

QWidget* MouseButtonsView::buildRulesCard()
{
    QVBoxLayout* column = nullptr;
    auto* card = makeScreenCard(12, &column);
    m_rulesTitle = makeTextLabel(14.5, QFont::Bold, TarnGlassTokens::textPrimary(), false);
    column->addWidget(m_rulesTitle);

    auto* form = makeRow(10);
    // The list of running apps is fetched from the view model only when the menu asks for it, not
    // when the card is built.
    m_appMenu = new RunningAppsMenuButton({}, [this] { return m_viewModel.runningDesktopApps(); });
    m_appMenu->setObjectName("pickRunningApp");
    m_appMenu->setFixedWidth(170);
    connect(m_appMenu, &RunningAppsMenuButton::applicationChosen, this,
        [this](const QString& bundleID, const QString& name) {
            // A picked app fills both the form's id and its name; the bundle field then shows the
            // id through syncForm.
            m_form->pickApp(bundleID.toStdString(), name.toStdString());
        });
    m_bundleField = new QLineEdit;
    m_bundleField->setObjectName("bundleIDField");
    m_bundleField->setPlaceholderText("App ID");
    // textEdited fires on typing but not on setText, so syncForm writing the field does not loop
    // back into the form.
    connect(m_bundleField, &QLineEdit::textEdited, this,
        [this](const QString& typed) { m_form->setBundleID(typed.toStdString()); });
    // Created without entries; syncTexts adds one per kAllMouseButtonKinds value, in that order.
    m_formButton = new QComboBox;
    m_formButton->setObjectName("ruleButton");
    fitPickerToEntries(m_formButton, 180);
    connect(m_formButton, &QComboBox::activated, this,
        [this](int chosen) { m_form->setButton(kAllMouseButtonKinds[static_cast<std::size_t>(chosen)]); });
    m_formAction = actionPicker("ruleAction");
    fitPickerToEntries(m_formAction, 190);
    connect(m_formAction, &QComboBox::activated, this,
        [this](int chosen) { m_form->setAction(kAllMouseButtonActions[static_cast<std::size_t>(chosen)]); });
    m_addRule = new TarnPrimaryButton;
    m_addRule->setObjectName("addRule");
    connect(m_addRule, &QAbstractButton::clicked, this, &MouseButtonsView::addRule);
    form->addWidget(m_appMenu);
    form->addWidget(m_bundleField, 1);
    form->addWidget(m_formButton);
    form->addWidget(m_formAction);
    form->addWidget(m_addRule);
    column->addLayout(form);

    m_emptyRules = makeTextLabel(TarnTextStyle::callout, QFont::Normal, TarnGlassTokens::textMuted(), true);
    m_emptyRules->setObjectName("emptyRules");
    m_emptyRules->setContentsMargins(0, 6, 0, 6);
    column->addWidget(m_emptyRules);
    // Rows are built only near the page's view: a settings file may hold any number of rules.
    m_ruleRows
        = new LazyCardList({[this](std::size_t index) -> QWidget* {
                                // Builds a fresh row for the rule at `index`. The three callbacks
                                // given to the list build a row, rebind an existing row, and key a
                                // row by its rule's id. All of them read m_shownRules, so they
                                // hold only for indexes below the count set in syncRules.
                                auto* row = new RuleRow(
                                    m_accent, [this](AppButtonRule rule) { m_viewModel.toggleRule(std::move(rule)); },
                                    [this](AppButtonRule rule) { m_viewModel.removeRule(std::move(rule)); });
                                row->showRule(m_shownRules[index], m_viewModel.language());
                                return row;
                            },
                               [this](QWidget& row, std::size_t index) {
                                   // Rebinds an existing row to the rule now at `index` without
                                   // rebuilding its widgets.
                                   static_cast<RuleRow&>(row).showRule(m_shownRules[index], m_viewModel.language());
                               },
                               [this](std::size_t index) { return m_shownRules[index].id.toString(); }},
            12, kEstimatedRuleRowHeight);
    m_ruleRows->setObjectName("ruleRows");
    column->addWidget(m_ruleRows);
    return card;
}

void MouseButtonsView::addRule()
{
    // Sends the form's current values as they stand; the form is not reset here.
    m_viewModel.addRule(m_form->bundleID(), m_form->appName(), m_form->button(), m_form->action());
}

// Rewrites every language-dependent text. The pickers are relabelled through labelEntries, which
// keeps their current choices.
void MouseButtonsView::syncTexts()
{
    const auto language = m_viewModel.language();
    m_globalTitle->setTitle(
        tarnQText("Global Extra Button Mapping", "Global Ek Fare Tuşu Atamaları", m_viewModel.language()));
    m_remapSwitch->setText(tarnQText("Enable Remapping", "Tuş Atamayı Aç", m_viewModel.language()));
    for (std::size_t index = 0; index < kAllMouseButtonKinds.size(); ++index) {
        m_buttonLabels[index]->setText(
            tarnQText(labelEN(kAllMouseButtonKinds[index]), labelTR(kAllMouseButtonKinds[index]), language));
        labelEntries(m_globalPickers[index], kAllMouseButtonActions, language);
    }
    m_rulesTitle->setText(
        tarnQText("Per-Application Overrides", "Uygulama Bazlı Özel Kurallar", m_viewModel.language()));
    m_appMenu->setText(tarnQText("Pick Running App", "Açık Uygulama Seç", m_viewModel.language()));
    labelEntries(m_formButton, kAllMouseButtonKinds, language);
    labelEntries(m_formAction, kAllMouseButtonActions, language);
    m_addRule->setText(tarnQText("Add Rule", "Kural Ekle", m_viewModel.language()));
    m_emptyRules->setText(
        tarnQText("No app-specific rules yet. Example: map Middle Click to Close Tab in Safari or Copy in "
                  "Figma.",
            "Henüz uygulama bazlı kural yok. Örnek: Safari’de Orta Tık → Sekme Kapat veya Figma’da Kopyala.",
            m_viewModel.language()));
}

void MouseButtonsView::syncSettings()
{
    const auto& settings = m_viewModel.settings();
    // The blockers keep the widgets from emitting signals while the stored settings are shown.
    const QSignalBlocker remap(m_remapSwitch);
    m_remapSwitch->setChecked(settings.buttonRemapEnabled);
    for (std::size_t index = 0; index < kAllMouseButtonKinds.size(); ++index) {
        const QSignalBlocker blocker(m_globalPickers[index]);
        // Each picker's index is the stored global action's position in kAllMouseButtonActions,
        // the order its entries were added in.
        m_globalPickers[index]->setCurrentIndex(
            indexOf(kAllMouseButtonActions, settings.globalAction(kAllMouseButtonKinds[index])));
    }
    // The rule list is reset only when the overrides differ from the shown copy, so toggling the
    // switch or changing a global action leaves the rows as they are.
    if (settings.appOverrides != m_shownRules) {
        syncRules();
    }
}

void MouseButtonsView::syncForm()
{
    const auto bundleID = QString::fromStdString(m_form->bundleID());
    // Writing only on a difference matters while typing: each keystroke comes back here through
    // the form's changed signal with the same text, and setting that text again would move the
    // cursor to the end.
    if (m_bundleField->text() != bundleID) {
        const QSignalBlocker blocker(m_bundleField);
        m_bundleField->setText(bundleID);
    }
    const QSignalBlocker button(m_formButton);
    // The form's button and action are shown by their positions in the arrays the entries were
    // built from.
    m_formButton->setCurrentIndex(indexOf(kAllMouseButtonKinds, m_form->button()));
    const QSignalBlocker action(m_formAction);
    m_formAction->setCurrentIndex(indexOf(kAllMouseButtonActions, m_form->action()));
}

void MouseButtonsView::syncRules()
{
    // The list's own copy: its rows never read a list that a change has rebuilt under them.
    m_shownRules = m_viewModel.settings().appOverrides;
    // setCount tells the list how many rules there are; the empty-state label shows only when
    // there are none.
    m_ruleRows->setCount(m_shownRules.size());
    m_emptyRules->setVisible(m_shownRules.empty());
}

} // namespace tarn::input
