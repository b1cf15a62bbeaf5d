#pragma once

#include "opensdk/auth/openappinfo.h"

#include <QSize>

#include <functional>

class QObject;

namespace opensdk {

/// The sentence that links to an app's privacy policy and terms of service.
class Agreement
{
public:
    static constexpr int LineHeight = 22;

    /// The sentence reads: \a lead, the first link, \a joiner, the second link. The links' names are translated in
    /// \a context, and \a width is the design width that it wraps at.
    Agreement(const OpenAppInfo &app, const char *context, const QString &lead, const QString &joiner, int width);

    /// Rich text, in which every name and address is escaped.
    QString text(const QString &privacyUrl, const QString &userUrl) const;
    int lineCount() const;
    /// In pixels.
    QSize size() const;

private:
    QString m_lead;
    QString m_joiner;
    QString m_privacyName;
    QString m_termsName;
    int m_width;
};

/// Asks the web service for the app's two addresses, either of which may come back empty. \a done is called from the
/// event loop, and only if the service lists any and \a owner still exists.
void fetchProtocolUrls(QObject *owner, const QString &appId,
                       const std::function<void(const QString &privacyUrl, const QString &userUrl)> &done);

/// Opens \a link in the user's browser if it is a sound https address.
void openAgreementLink(const QString &link);

} // namespace opensdk
