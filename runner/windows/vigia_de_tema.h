#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>

// Applies the title bar's theme to the window now and again whenever Windows says that the
// colours or the apps' light or dark choice changed.
class VigiaDeTema : public QAbstractNativeEventFilter
{
public:
    explicit VigiaDeTema(QWindow *ventana);
    bool nativeEventFilter(const QByteArray &tipo, void *mensaje, qintptr *resultado) override;

private:
    QPointer<QWindow> m_ventana;
};
