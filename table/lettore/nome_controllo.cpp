/*
 * Picks the name by the event's type; Indice enters it only for ImgGio and ImgCom, so ImgGio with
 * Indice 2 gives "imgGio(2)".
 */
#include "table/lettore/nome_controllo.h"

namespace sorvanta {

QString NomeControllo(const Evento& evento) {
    switch (evento.Tipo) {
    case TipoEvento::ImgGio:
        return QStringLiteral("imgGio(%1)").arg(evento.Indice);
    case TipoEvento::ImgCom:
        return QStringLiteral("imgCom(%1)").arg(evento.Indice);
    case TipoEvento::LblCom:
        return QStringLiteral("lblCom");
    case TipoEvento::ImgCarte:
        return QStringLiteral("img_Carte");
    case TipoEvento::CmdChiudi:
        return QStringLiteral("cmdChiudi");
    // A new clickable control needs its own case, or its name is empty.
    default:
        return {};
    }
}

} // namespace sorvanta
