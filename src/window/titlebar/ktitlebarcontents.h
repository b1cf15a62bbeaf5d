#pragma once

#include <QVariantMap>
#include <QVector>

class KAppTitlebar;
class KLiteButton;

/// Puts into a title bar what an app's metadata asks for. A missing or mistyped key adds nothing.
/// The bar owns what is added; the caller connects the buttons that it is given back.
class KTitlebarContents
{
public:
    KTitlebarContents(KAppTitlebar *bar, const QVariantMap &metaData);

    void applyIcon() const;
    void applyButtonSwitches() const;
    /// Null unless the app has a feedback page of its own.
    KLiteButton *addFeedbackButton() const;
    QVector<KLiteButton *> addCustomActionButtons() const;
    void addTitleWidgets() const;
    void addSubtitle() const;

private:
    KLiteButton *createButton(const QString &text) const;
    KLiteButton *createActionButton(const QVariantMap &action) const;
    QIcon loadIcon(const QString &nameOrPath) const;

    KAppTitlebar *m_bar;
    QVariantMap m_metaData;
    QVariantMap m_config; ///< the metadata's "titlebar"
};
