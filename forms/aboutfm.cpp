// The about box: shows the game's icon and version and hands its two links to the system.
#include "aboutfm.h"
#include "formpicture.h"
#include "ui_AboutFM.h"

#include "label.h"
#include "pixelfonts.h"
#include "shell.h"

#include <QApplication>
#include <QIcon>
#include <QShortcut>
#include <QUrl>
#include <QUrlQuery>

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TAboutForm>())
{
    ui->setupUi(this);

    UsePixelFonts(this);
    connect(ui->LabelWebSite, &Label::clicked, this, &TAboutForm::LabelWebSiteClick);
    connect(ui->LabelEmail, &Label::clicked, this, &TAboutForm::LabelEmailClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Esc presses OK, as OK is also the box's cancel button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, ui->btnOK, &QPushButton::click);

    FormCreate();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::FormCreate()
{
    // Heavy like its face, also where another face stands in for it; a .ui file cannot say so.
    QFont titleFont = ui->LabelTitle->font();
    titleFont.setWeight(QFont::Black);
    ui->LabelTitle->setFont(titleFont);
    ui->LabelVersion->setText(tr("Version %1").arg(QStringLiteral(QUORBEL_VERSION)));

    for (QLabel *label : std::initializer_list<QLabel *>{ui->LabelTitle, ui->LabelVersion, ui->LabelCopyright,
                                                       ui->LabelWebSite, ui->LabelEmail})
        label->adjustSize();

    ui->ImageIcon->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatio()));
    ui->btnOK->setIcon(FormPicture(QStringLiteral("ok")));
    ui->btnOK->setFocus();
}

void TAboutForm::LabelWebSiteClick()
{
    OpenInShell(this, QUrl(ui->LabelWebSite->text()));
}

void TAboutForm::LabelEmailClick()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Subject"), ui->LabelTitle->text() + u' ' + ui->LabelVersion->text());
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(ui->LabelEmail->text());
    mail.setQuery(query);
    OpenInShell(this, mail);
}

