#pragma once

#include "collection_search.h"
#include "find_result_text.h"
#include "ui_FindBar.h"

#include <QWidget>

// The viewer's find bar: a field for the text to find, with the result line shown inside it at its
// right end. Enter goes to the next match and Shift+Enter to the previous one; Esc asks to close
// the bar, and the field takes it before any shortcut of the window does.
class FindBar : public QWidget, public Ui::FindBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindBar)

public:
    explicit FindBar(QWidget *parent = nullptr);

    QString query() const { return field->text(); }
    // The wording of the result line, from the bar's definition.
    FindResultTexts resultTexts() const { return m_texts; }
    // Empty for no result; `nothingFound` shows it as a plain statement rather than a count.
    void setResult(const QString &text, bool nothingFound);
    // Puts the keyboard in the field with its text selected, so that typing replaces it.
    void focusField();

signals:
    void queryChanged(const QString &query);
    void stepRequested(CollectionSearch::Direction direction);
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeResult();

    FindResultTexts m_texts;
};
