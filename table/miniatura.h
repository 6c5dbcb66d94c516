// A thumbnail of the taken-cards view: its picture stretched to exactly 32 x 49 pixels.
#pragma once

#include "core/controlli.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>

namespace sorvanta {

class Miniatura : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Larghezza = 32;
    static constexpr int Altezza = 49;

    Miniatura(const QString& nome, QPoint posizione, QWidget* genitore);

    void Mostra(const Immagine& immagine);
    std::int16_t Figura() const { return figura_; }

    // The card it shows, for assistive technology; empty while it shows nothing.
    void Nomina(const QString& nome) { nome_ = nome; }
    const QString& NomeAccessibile() const { return nome_; }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    std::int16_t figura_ = -1;
    QString nome_;
};

} // namespace sorvanta
