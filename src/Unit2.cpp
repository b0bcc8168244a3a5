#include "Unit2.h"

#include "Unit3.h"
#include "Unit4.h"
#include "named_control.h"
#include "skinned_window_style.h"
#include "topic_catalogue.h"

#include <QShortcut>

#include <algorithm>

TForm2::TForm2(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    createWindow();

    connect(Image3, &TImage::clicked, this, &TForm2::Image3Click);
    connect(Image2, &TImage::clicked, this, &TForm2::Image2Click);
    connect(Image5, &TImage::clicked, this, &TForm2::Image5Click);
    connect(Image6, &TImage::clicked, this, &TForm2::Image6Click);
    connect(Image4, &TImage::clicked, this, &TForm2::Image4Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(Button11, &QPushButton::clicked, this, &TForm2::Button11Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button12, &QPushButton::clicked, this, &TForm2::Button12Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Image7, &TImage::clicked, this, &TForm2::Image7Click);
    connect(Image8, &TImage::clicked, this, &TForm2::Image8Click);
    connect(TransparentButton1, &TTransparentButton::clicked, this, &TForm2::TransparentButton1Click);
    bindTopics();
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        if (m_viewer)
            m_viewer->openFind();
    });
    // The window itself holds the focus until the keyboard moves it, so the first Tab lands on the
    // first control in reading order rather than after it.
    setFocus();
}

void TForm2::setViewer(TForm3 *viewer)
{
    m_viewer = viewer;
    // A topic's caption is its label's; a topic without a label is known by its command's.
    for (const Topic &topic : TopicCatalogue::topics()) {
        const QString caption = topic.label.isEmpty() ? namedControl<QPushButton>(this, topic.command)->text()
                                                      : namedControl<TLabel>(this, topic.label)->text();
        viewer->pane(topic.pane)->setTitle(caption);
    }
}

void TForm2::CreateParams(WindowParams &params)
{
    applySkinnedWindowStyle(params);
}

// A topic label (fl1Click and so on) clicks its hidden command; the command (f1Click and so on)
// opens the topic's article. All of them differ only in the pane, so they bind from the catalogue.
void TForm2::bindTopics()
{
    for (const Topic &topic : TopicCatalogue::topics()) {
        auto *command = namedControl<QPushButton>(this, topic.command);
        const QLatin1StringView pane = topic.pane;
        connect(command, &QPushButton::clicked, this, [this, pane] { openArticle(pane); });
        if (topic.label.isEmpty())
            continue;
        auto *label = namedControl<TLabel>(this, topic.label);
        connect(label, &TLabel::clicked, command, &QPushButton::click);
    }
}

void TForm2::showPage(const QPushButton *command)
{
    std::span<const QLatin1StringView> pageLabels;
    for (const CategoryPage &page : TopicCatalogue::pages()) {
        if (page.command == command->objectName())
            pageLabels = page.labels;
    }
    for (QLatin1StringView key : TopicCatalogue::allLabels()) {
        if (std::find(pageLabels.begin(), pageLabels.end(), key) == pageLabels.end())
            namedControl<TLabel>(this, key)->hide();
    }
    for (QLatin1StringView key : pageLabels)
        namedControl<TLabel>(this, key)->show();
}

void TForm2::Image7Click()
{
    if (m_about)
        m_about->showForm();
}

void TForm2::openArticle(QLatin1StringView paneKey)
{
    if (m_viewer)
        m_viewer->showArticle(paneKey);
}
