#pragma once

#include "opensdk/chooser/applaunchinfo.h"

#include <QWidget>

class VAvarezoAppInfoItemForTestEnv;

/// The titled group of the package chooser's entries of one address type, laid out when it is first shown.
class OPENSDK_AUTOTEST_EXPORT KAppVersionInfoItem : public QWidget
{
    Q_OBJECT

public:
    KAppVersionInfoItem(QWidget *parent, const QString &title, const QList<opensdk::AppLaunchInfo> &infos);

    QString title() const { return m_title; }

signals:
    void runApp(const opensdk::AppLaunchInfo &info);

protected:
    void showEvent(QShowEvent *event) override;

private:
    const QString m_title;
    QList<VAvarezoAppInfoItemForTestEnv *> m_rows;
};
