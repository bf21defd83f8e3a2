/*
 * Builds the fixed-size firmware upgrade window: an image list, the upgrade button, a progress bar
 * and a line for the bootloader path. FormCreate wires the list and the button to the two
 * callbacks it is given. It must run before the button is pressed, because flash_ stays empty
 * until then and calling an empty std::function throws. The other methods are driven during a run:
 * writing and verifying share the one bar, and SetUpgradeRunning locks the controls.
 */
#include "firmware/TformFirmwareUpgrade.h"

#include "base/Text.h"
#include "widgets/Accessibility.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace corvid {

TformFirmwareUpgrade::TformFirmwareUpgrade()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("formFirmwareUpgrade");
    setWindowTitle(Text::N("Firmware Upgrade"));
    // The designed 141 pixels, and a line under the bar for the path the run takes.
    setFixedSize(196, 163);

    cmbFirmwareChoose = new QComboBox(this);
    cmbFirmwareChoose->setObjectName("cmbFirmwareChoose");
    cmbFirmwareChoose->setGeometry(8, 8, 179, 32);
    cmbFirmwareChoose->setAccessibleName(Text::N("Firmware image"));
    for (const std::string& image : FirmwareUpgrade::firmwareImages) {
        cmbFirmwareChoose->addItem(QString::fromStdString(image));
    }
    // Nothing is chosen when the window opens.
    cmbFirmwareChoose->setCurrentIndex(-1);
    cmbFirmwareChoose->setPlaceholderText(Text::N("Choose the firmware"));

    btnUpgradeFirmware = new QPushButton(Text::N("Upgrade Firmware"), this);
    btnUpgradeFirmware->setObjectName("btnUpgradeFirmware");
    btnUpgradeFirmware->setGeometry(8, 48, 179, 33);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(8, 94, 179, 35);
    // After setRange(0, 0), setMaximum(1) leaves the range at 0 to 1 with value 0, so the bar
    // shows empty, not busy, until the first progress call.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setMaximum(1);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(Text::N("Blocks written"));

    lblPath = new QLabel(this);
    lblPath->setObjectName("lblPath");
    lblPath->setGeometry(8, 136, 179, 20);
    lblPath->setAccessibleName(Text::N("Bootloader path"));
    lblPath->setToolTip(Text::N("How the upgrade talks to the bootloader"));
    CloseOnEscape(*this);
}

void TformFirmwareUpgrade::FormCreate(std::function<void(const std::string& image)> choose,
                                      std::function<void()> flash) {
    flash_ = std::move(flash);
    connect(cmbFirmwareChoose, &QComboBox::currentTextChanged, this,
            [this, choose = std::move(choose)](const QString& text) {
                // Clearing the choice or emptying the list also emits currentTextChanged; the
                // index check keeps those signals from reaching choose.
                if (cmbFirmwareChoose->currentIndex() >= 0) {
                    choose(text.toStdString());
                }
            });
    connect(btnUpgradeFirmware, &QPushButton::clicked, this, [this] { btnUpgradeFirmwareClick(); });
}

void TformFirmwareUpgrade::btnUpgradeFirmwareClick() {
    flash_();
}

void TformFirmwareUpgrade::SetUpgradeProgress(int position, int maximum) {
    // Writing and checking share the bar, so each call sets its own wording; position 12 of
    // maximum 40 reads "block 12 of 40".
    ProgressBar1->setFormat(Text::tr("block %v of %m"));
    ProgressBar1->setAccessibleName(Text::tr("Blocks written"));
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(position);
    ProgressBar1->setTextVisible(true);
}

void TformFirmwareUpgrade::SetVerifyProgress(int position, int maximum) {
    ProgressBar1->setFormat(Text::tr("checked %v of %m"));
    ProgressBar1->setAccessibleName(Text::tr("Blocks checked"));
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->setValue(position);
    ProgressBar1->setTextVisible(true);
}

void TformFirmwareUpgrade::ShowPath(const std::string& path) {
    lblPath->setText(QString::fromStdString(path));
}

void TformFirmwareUpgrade::SetUpgradeRunning(bool running) {
    // True disables both the list and the button, so no new image can be chosen and no second
    // flash started; false enables both again.
    btnUpgradeFirmware->setEnabled(!running);
    cmbFirmwareChoose->setEnabled(!running);
}

void TformFirmwareUpgrade::ShowUpgradeFinished() {
    // Only hides the window; the bar and the path keep their last values.
    hide();
}

} // namespace corvid
