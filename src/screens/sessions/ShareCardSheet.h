#pragma once

#include <QDialog>
#include <QImage>

#include <memory>
#include <optional>
#include <string>

#include "features/sessions/ShareCardPayload.h"

class QCheckBox;
class QMimeData;
class QTemporaryDir;

namespace orvane {

class ExportDialogs;
class OrvaneButton;
class PlainLabel;
class ShareCardPreview;

// The window-modal sheet that shows a card and copies, saves or drags it.
// Each opening is a new sheet: dark, RSN hidden, no message.
class ShareCardSheet : public QDialog {
    Q_OBJECT
public:
    ShareCardSheet(ShareCardKind kind, std::optional<std::string> rsn, ExportDialogs& dialogs,
                   QWidget* parent = nullptr);
    ~ShareCardSheet() override;

    // What the preview shows and every export carries.
    ShareCardPayload payload() const;
    // The outcome of the last copy or save, or empty.
    QString exportMessage() const { return message_; }

    void copyImage();
    void saveImage();
    // The rendered card and a PNG of it in a private folder (file managers and
    // chat clients take files); nothing when the card cannot be rendered.
    QMimeData* dragData();

    QCheckBox* showRSNBox() const { return showRSN_; }
    OrvaneButton* appearanceButton(ShareCardAppearance appearance) const;
    OrvaneButton* cancelButton() const { return cancel_; }
    OrvaneButton* copyButton() const { return copy_; }
    OrvaneButton* saveButton() const { return save_; }
    ShareCardPreview* preview() const { return preview_; }

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage render() const;
    void setMessage(const QString& message);
    void setAppearance(ShareCardAppearance appearance);
    void refresh();

    ShareCardKind kind_;
    std::optional<std::string> rsn_;
    ExportDialogs& dialogs_;
    ShareCardAppearance appearance_ = ShareCardAppearance::dark;
    QString message_;
    std::unique_ptr<QTemporaryDir> dragFolder_;
    // Null until the constructor makes them: the preview reads the payload first.
    ShareCardPreview* preview_ = nullptr;
    QCheckBox* showRSN_ = nullptr;
    OrvaneButton* light_ = nullptr;
    OrvaneButton* dark_ = nullptr;
    PlainLabel* messageLabel_ = nullptr;
    OrvaneButton* cancel_ = nullptr;
    OrvaneButton* copy_ = nullptr;
    OrvaneButton* save_ = nullptr;
};

}  // namespace orvane
