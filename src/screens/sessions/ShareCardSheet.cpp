/*
 * Builds the share dialog and exports its card by clipboard, file or drag. The check box and the
 * appearance buttons feed payload(), which refresh() hands to the preview and render() turns into
 * a full-size image. Each export renders again from the current choices instead of keeping an
 * image. Copy and save report their outcome through setMessage(), while a drag reports nothing.
 */
#include "screens/sessions/ShareCardSheet.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

#include "features/sessions/ShareCardConstants.h"
#include "screens/sessions/ShareCardDrawing.h"
#include "screens/sessions/ShareCardPreview.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {

ShareCardSheet::ShareCardSheet(ShareCardKind kind, std::optional<std::string> rsn, ExportDialogs& dialogs,
                               QWidget* parent)
    : QDialog(parent), kind_(std::move(kind)), rsn_(std::move(rsn)), dialogs_(dialogs) {
    setWindowTitle(QStringLiteral("Share card"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(760);
    // The sheet follows its parent's scheme and is dark without a parent. This is separate from
    // the card's own appearance, which the buttons below set.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(new PlainLabel(QStringLiteral("Share card"), TextStyle::screenTitle, ColorToken::textPrimary));
    auto* explanation = new PlainLabel(
        QStringLiteral("Drag the preview into Discord or save a PNG. RSN stays hidden unless you turn it on."),
        TextStyle::secondary, ColorToken::textSecondary);
    explanation->setWordWrap(true);
    column->addWidget(explanation);

    // Created without a parent; adding it to the layout makes the sheet its owner. The callback
    // captures the sheet, which therefore outlives the preview that calls it.
    preview_ = new ShareCardPreview(payload(), [this] { return dragData(); });
    column->addWidget(preview_, 0, Qt::AlignLeft);

    showRSN_ = new QCheckBox(QStringLiteral("Show RSN on card"));
    showRSN_->setFont(OrvaneTheme::font(TextStyle::body));
    column->addWidget(showRSN_);
    connect(showRSN_, &QCheckBox::toggled, this, [this] { refresh(); });

    auto* appearanceRow = new QHBoxLayout;
    appearanceRow->setSpacing(8);
    appearanceRow->addWidget(new PlainLabel(QStringLiteral("Appearance"), TextStyle::body, ColorToken::textPrimary));
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // The loop must set both light_ and dark_, because setAppearance() dereferences the two of
    // them.
    for (const ShareCardAppearance appearance : allShareCardAppearances) {
        auto* button = new OrvaneButton(QString::fromUtf8(shareCardAppearanceLabel(appearance).data()),
                                        OrvaneButtonRole::secondary, true);
        button->setCheckable(true);
        group->addButton(button);
        appearanceRow->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, appearance] { setAppearance(appearance); });
        (appearance == ShareCardAppearance::light ? light_ : dark_) = button;
    }
    appearanceRow->addStretch(1);
    column->addLayout(appearanceRow);

    messageLabel_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::accentMoss);
    messageLabel_->setWordWrap(true);
    // Hidden until there is text, so an empty message takes no space in the column.
    messageLabel_->hide();
    column->addWidget(messageLabel_);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet);
    copy_ = new OrvaneButton(QStringLiteral("Copy"), OrvaneButtonRole::secondary);
    save_ = new OrvaneButton(QStringLiteral("Save\u2026"), OrvaneButtonRole::primary);
    for (OrvaneButton* button : {cancel_, copy_, save_}) {
        actions->addWidget(button);
    }
    column->addLayout(actions);
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(copy_, &QAbstractButton::clicked, this, &ShareCardSheet::copyImage);
    connect(save_, &QAbstractButton::clicked, this, &ShareCardSheet::saveImage);

    // Runs last because it needs the preview and both buttons. It also gives the buttons their
    // first checked state and fill.
    setAppearance(ShareCardAppearance::dark);
}

// Defined here because the header only forward-declares QTemporaryDir, and unique_ptr needs the
// complete type to delete it.
ShareCardSheet::~ShareCardSheet() = default;

// Preview and exports both read the state here, so a new option added to this payload reaches them
// together.
ShareCardPayload ShareCardSheet::payload() const {
    const bool show = showRSN_ != nullptr && showRSN_->isChecked();
    return ShareCardPayload{kind_, rsn_, show, appearance_};
}

OrvaneButton* ShareCardSheet::appearanceButton(ShareCardAppearance appearance) const {
    return appearance == ShareCardAppearance::light ? light_ : dark_;
}

// Stores the choice before refresh(), which reads appearance_ through payload(). setChecked() does
// not emit clicked, so updating the buttons cannot call back into this method.
void ShareCardSheet::setAppearance(ShareCardAppearance appearance) {
    appearance_ = appearance;
    for (OrvaneButton* button : {light_, dark_}) {
        const bool chosen = button == appearanceButton(appearance);
        button->setChecked(chosen);
        // The kit's button has no checked look: the chosen segment is the
        // filled one, as in the other segmented pickers (a lift alone went
        // with the pointer).
        button->setRole(chosen ? OrvaneButtonRole::primary : OrvaneButtonRole::secondary);
    }
    refresh();
}

void ShareCardSheet::refresh() { preview_->setPayload(payload()); }

// Uses the current date, as the preview does when it paints, so the footers agree unless midnight
// falls between the two.
QImage ShareCardSheet::render() const { return renderShareCard(payload(), QDate::currentDate()); }

void ShareCardSheet::setMessage(const QString& message) {
    message_ = message;
    messageLabel_->setText(message);
    messageLabel_->setVisible(!message.isEmpty());
}

void ShareCardSheet::copyImage() {
    const QImage image = render();
    if (image.isNull()) {
        setMessage(QStringLiteral("Could not render the share card."));
        return;
    }
    // On X11 the image lives only as long as the application owns the
    // clipboard, unless a clipboard manager takes it over.
    QGuiApplication::clipboard()->setImage(image);
    setMessage(QStringLiteral("Copied PNG to the clipboard."));
}

void ShareCardSheet::saveImage() {
    // Rendered before the dialog opens, so the file holds the card as it was when Save was
    // pressed, and a failed render never asks for a path.
    const QImage image = render();
    if (image.isNull()) {
        setMessage(QStringLiteral("Could not render the share card."));
        return;
    }
    const QString proposed = QString::fromUtf8(ShareCardConstants::fileName(kind_).data());
    const std::optional<QString> path = dialogs_.chooseSavePath(proposed, QStringLiteral("PNG image (*.png)"));
    // Cancelling is not an error: nothing is written and the previous message stays.
    if (!path || path->isEmpty()) {
        return;
    }
    // The PNG is encoded in memory first, so an encoding failure leaves an existing file at the
    // chosen path untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "png");
    if (!encoder.write(image) || bytes.isEmpty()) {
        setMessage(QStringLiteral("Could not encode the PNG."));
        return;
    }
    // Written whole or not at all: a failed write leaves no partial file.
    QSaveFile file(*path);
    // The order matters: open, write all bytes, then commit, which moves the temporary file onto
    // the target. A short write stops before commit, and QSaveFile then discards its temporary
    // file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        setMessage(file.errorString());
        return;
    }
    // Names the file without its folder: saving to /tmp/card.png shows "Saved card.png."
    setMessage(QStringLiteral("Saved ") + QFileInfo(*path).fileName() + QStringLiteral("."));
}

// The caller owns the returned object; in the preview it passes on to the QDrag.
QMimeData* ShareCardSheet::dragData() {
    const QImage image = render();
    if (image.isNull()) {
        return nullptr;
    }
    auto* data = new QMimeData;
    data->setImageData(image);
    // The folder is made on the first drag and reused. Later drags from this sheet write to the
    // same path, since the name depends only on kind_, and so replace the earlier PNG.
    if (!dragFolder_) {
        dragFolder_ = std::make_unique<QTemporaryDir>();
    }
    if (dragFolder_->isValid()) {
        const QString file = dragFolder_->filePath(QString::fromUtf8(ShareCardConstants::fileName(kind_).data()));
        // The URL is added only once the file exists. If the folder or the write fails, the drag
        // still carries the image data.
        if (image.save(file, "png")) {
            data->setUrls({QUrl::fromLocalFile(file)});
        }
    }
    return data;
}

// QDialog's accept and reject both end here, so Cancel and Escape clean up too.
void ShareCardSheet::done(int result) {
    // The dragged file is gone once the sheet is.
    dragFolder_.reset();
    QDialog::done(result);
}

void ShareCardSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
}

}  // namespace orvane
