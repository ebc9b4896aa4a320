// The Statistics window: the games played drawn against best play, each chart with its figures as a table.
#pragma once

#include "bestplay.h"
#include "gamerecord.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class FigureTable;
class HistorySource;
class QChart;
class QBoxLayout;

namespace Ui {
class StatisticsFM;
}

class StatisticsFM : public QWidget
{
    Q_OBJECT

public:
    StatisticsFM(HistorySource &source, QWidget *owner);
    ~StatisticsFM() override;

    // Asks for the games again; every chart and table is drawn afresh when they arrive. Until
    // then Clear and Export wait, and a window that has no games yet says it is reading them.
    void reload();
    // Writes the games as CSV, telling the player when the file cannot be written.
    bool exportTo(const QString &file);
    int gameCount() const { return int(m_games.size()); }

private:
    void ButtonExportClick();
    void ButtonClearClick();
    // Where the last export went, or why it did not.
    void showExportStatus(const QString &status);
    void showGames(const HistoryRead &read);
    void reportRead(const HistoryRead &read);
    void showSummary();
    void drawPage(int page);
    void drawTotals();
    void drawDistribution();
    void drawRows();
    void drawSkill();
    // Replaces what the page shows with the charts above and their table below.
    void fillPage(QBoxLayout *page, std::initializer_list<QChart *> charts, FigureTable *table,
                  const QString &tableName);
    QString dateOf(std::size_t game) const;

    HistorySource &m_source;
    std::unique_ptr<Ui::StatisticsFM> ui;
    std::vector<GameRecord> m_games;
    std::optional<BestPlay> m_best;
    QString m_bestMissing;
    std::optional<StoreFailure> m_readFailure;
    // Whether the games have arrived once.
    bool m_read = false;
    // Which pages show the games as last read.
    std::vector<bool> m_drawn;
};
