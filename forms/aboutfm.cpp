// The about box: shows the game's icon and version and hands its two links to the system.
#include "aboutfm.h"
#include "ui_AboutFM.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QMouseEvent>
#include <QShortcut>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Makes a label clickable: a left-button release over the label that was pressed.
class ClickFilter : public QObject
{
    Q_OBJECT

public:
    explicit ClickFilter(QWidget *label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const auto *label = static_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
                emit clicked();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TAboutForm>())
{
    ui->setupUi(this);

    connect(new ClickFilter(ui->LabelWebSite), &ClickFilter::clicked, this, &TAboutForm::LabelWebSiteClick);
    connect(new ClickFilter(ui->LabelEmail), &ClickFilter::clicked, this, &TAboutForm::LabelEmailClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Esc presses OK, as OK is also the box's cancel button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, ui->btnOK, &QPushButton::click);

    FormCreate();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::FormCreate()
{
    // The box is drawn in pixels at 96 dpi; a .ui file can only give its fonts in points.
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);
    QFont titleFont = ui->LabelTitle->font();
    titleFont.setPixelSize(21);
    // Heavy like its face, also where another face stands in for it.
    titleFont.setWeight(QFont::Black);
    ui->LabelTitle->setFont(titleFont);

    for (QLabel *label : {ui->LabelTitle, ui->LabelVersion, ui->LabelCopyright, ui->LabelWebSite, ui->LabelEmail})
        label->adjustSize();

    ui->ImageIcon->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatio()));
    // The pictures are linked in by the game; without them the button shows its caption alone.
    const QString okGlyph = QStringLiteral(":/images/ok.svg");
    if (QFile::exists(okGlyph))
        ui->btnOK->setIcon(QIcon(okGlyph));
    ui->btnOK->setFocus();
}

void TAboutForm::LabelWebSiteClick()
{
    QDesktopServices::openUrl(QUrl(ui->LabelWebSite->text()));
}

void TAboutForm::LabelEmailClick()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Subject"), ui->LabelTitle->text() + u' ' + ui->LabelVersion->text());
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(ui->LabelEmail->text());
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
}

#include "aboutfm.moc"
