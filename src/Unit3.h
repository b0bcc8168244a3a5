#pragma once

#include "tform.h"
#include "ui_TForm3.h"

class ViewerFind;

// The article viewer: all 46 article panes lie at the client origin, each holding its whole article
// from the start; the menu's topic commands choose which one is visible. The window fits the visible
// pane, and closing it only hides it, so every pane keeps its scroll position, caret and selection.
// The reader can zoom the text (Ctrl with the wheel, plus, minus or 0): all panes together, from the
// defined 8 points to 24, until the program ends; the panes keep their size. Ctrl+F opens a bar
// that finds text in every article (ViewerFind); Esc closes that bar, or else the window.
class TForm3 : public TForm, public Ui::TForm3
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

public:
    explicit TForm3(QWidget *parent = nullptr);

    TMemo *pane(QLatin1StringView key) const;
    // The pane in sight, or none before the first article is opened.
    TMemo *shownPane() const;

    // What opening a topic does: shows the window and makes the article's pane the only visible one.
    void showArticle(QLatin1StringView paneKey);
    // Shows the window with its find bar open and the keyboard in the bar.
    void openFind();
    ViewerFind *find() const { return m_find; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static constexpr int largestTextPoints = 24;
    // Sets the size of every pane's text, kept between the defined size and the largest.
    void setTextPoints(int points);

    QFont m_definedFont;
    int m_textPoints = 0;
    ViewerFind *m_find = nullptr;
};
