#include "TarnInput/Screens/Profiles/MacroChoiceModel.h"

#include <algorithm>

#include "TarnInput/Screens/Profiles/AppProfileEditorCard.h"
#include "TarnInput/Screens/Widgets/ScreenParts.h"
#include "TarnKit/UI/Text/TarnQString.h"

namespace tarn::input {

namespace {

// A picker is 210 wide; its open list shows about as much of a name.
constexpr int kShownNameCharacters = 60;
// Among entries this close in length the widest drawn one is always found.
constexpr std::size_t kMeasuredEntries = 8;

QString tagText(std::string_view tag)
{
    return QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size()));
}

} // namespace

MacroChoiceModel::MacroChoiceModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void MacroChoiceModel::setMacros(const std::vector<InputMacro>& macros, TarnLanguage language)
{
    const QString noMacro = tarnQText("No Macro Override", "Makro Yok", language);
    const bool same = noMacro == m_noMacro && macros.size() == m_macros.size()
        && std::ranges::equal(macros, m_macros, [](const InputMacro& macro, const auto& shown) {
               return macro.id == shown.first && macro.name == shown.second;
           });
    if (same) {
        return;
    }
    beginResetModel();
    m_noMacro = noMacro;
    m_macros.clear();
    m_macros.reserve(macros.size());
    m_rows.clear();
    for (const auto& macro : macros) {
        m_rows.try_emplace(macro.id, static_cast<int>(m_macros.size()) + 1);
        m_macros.emplace_back(macro.id, macro.name);
    }
    // Each entry's length is counted once, here; only the longest few are measured when drawn.
    std::vector<std::pair<qsizetype, std::size_t>> lengths;
    lengths.reserve(m_macros.size() + 1);
    for (std::size_t row = 0; row <= m_macros.size(); ++row) {
        lengths.emplace_back(row == 0
                ? m_noMacro.size()
                : std::min<qsizetype>(qsizetype(m_macros[row - 1].second.size()), kShownNameCharacters + 3),
            row);
    }
    const auto kept = std::min(kMeasuredEntries, lengths.size());
    std::partial_sort(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(kept), lengths.end(),
        [](const auto& a, const auto& b) { return a.first > b.first; });
    m_longestRows.clear();
    for (std::size_t index = 0; index < kept; ++index) {
        m_longestRows.push_back(lengths[index].second);
    }
    endResetModel();
}

int MacroChoiceModel::rowOf(const std::optional<Uuid>& macroID) const
{
    if (!macroID) {
        return 0;
    }
    const auto found = m_rows.find(*macroID);
    return found == m_rows.end() ? -1 : found->second;
}

int MacroChoiceModel::widestEntryWidth(const QFontMetrics& metrics) const
{
    int widest = metrics.horizontalAdvance(m_noMacro);
    for (const auto row : m_longestRows) {
        widest = std::max(widest, metrics.horizontalAdvance(entryText(row)));
    }
    return widest;
}

QString MacroChoiceModel::entryText(std::size_t row) const
{
    return row == 0 ? m_noMacro : QStringLiteral("⚡ ") + boundedText(m_macros[row - 1].second, kShownNameCharacters);
}

int MacroChoiceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_macros.size()) + 1;
}

QVariant MacroChoiceModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() > static_cast<int>(m_macros.size())) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole) {
        return row == 0 ? m_noMacro
                        : QStringLiteral("⚡ ") + boundedText(m_macros[row - 1].second, kShownNameCharacters);
    }
    if (role == Qt::UserRole) {
        return row == 0 ? tagText(AppProfileEditorCard::kNoMacroTag)
                        : QString::fromStdString(m_macros[row - 1].first.toString());
    }
    return {};
}

} // namespace tarn::input
