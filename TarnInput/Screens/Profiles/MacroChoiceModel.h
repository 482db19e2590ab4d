#pragma once

// The entries of the profile cards' macro pickers: "no macro override" (tagged "__none__"), then
// every saved macro in stored order as "⚡ " and its name (tagged with the macro's id). One model
// serves every picker of the screen, so a card costs the same however many macros there are; the
// names are cut to a bounded length, so an entry never lays out a name of any length; the widest
// entry is found among the few longest ones, never by measuring them all; and the model is rebuilt
// only when the macros' identities or names change, so an open list is not swept away by an
// unrelated save. Main thread only.

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QAbstractListModel>
#include <QFontMetrics>

#include "TarnInputCore/Model/Macros/InputMacro.h"
#include "TarnKit/Localization/TarnLanguage.h"

namespace tarn::input {

class MacroChoiceModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit MacroChoiceModel(QObject* parent = nullptr);

    // The macros as the settings hold them now, "no macro override" in `language`.
    void setMacros(const std::vector<InputMacro>& macros, TarnLanguage language);
    bool hasMacros() const { return !m_macros.empty(); }
    // The entry of the macro bound to a button: "no macro override" when none is, and none (-1)
    // when the macro is not among the saved ones.
    int rowOf(const std::optional<Uuid>& macroID) const;
    // How wide the widest entry is drawn with `metrics`.
    int widestEntryWidth(const QFontMetrics& metrics) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // The entry's text, and its tag as the user role.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString entryText(std::size_t row) const;

    std::vector<std::pair<Uuid, std::string>> m_macros;
    // The rows of the longest entries, by their number of characters.
    std::vector<std::size_t> m_longestRows;
    // The first entry of each id (ids may repeat in an edited file).
    std::unordered_map<Uuid, int> m_rows;
    QString m_noMacro;
};

} // namespace tarn::input
