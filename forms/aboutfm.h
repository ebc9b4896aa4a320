// The about box: the game's icon, title and version, and the links to its makers.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutForm;
}

class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *parent = nullptr);
    ~TAboutForm() override;

private:
    void FormCreate();
    void LabelWebSiteClick();
    void LabelEmailClick();

    std::unique_ptr<Ui::TAboutForm> ui;
};
