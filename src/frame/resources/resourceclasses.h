#pragma once

#include "frame/resources/kvbitmap.h"
#include "frame/resources/kvicon.h"

// The program's icon and bitmap resource classes. Each loads the resource of
// its own name when created and adds nothing else; a window creates a new
// object for every use. Two classes name another resource: MYICON loads "ICON"
// and AAAAPPICO loads "AAAAppIco" (names match without regard to case).
//
// ICON_AS(Class, "resource") / BITMAP_AS(Class, "resource"), one line a class.
#define KORVANEL_RESOURCE_CLASSES(ICON_AS, BITMAP_AS)                                                \
    /* Tab images of the project window */                                                            \
    ICON_AS(ICOPM_TABELLEN, "ICOPM_TABELLEN")                                                         \
    ICON_AS(ICOPM_TEXTE, "ICOPM_TEXTE")                                                               \
    ICON_AS(ICOPM_MULTIMEDIA, "ICOPM_MULTIMEDIA")                                                     \
    ICON_AS(ICOPM_SACHDATEN, "ICOPM_SACHDATEN")                                                       \
    ICON_AS(ICOACADMAP, "ICOACADMAP")                                                                 \
    ICON_AS(ICOPM_RASTER, "ICOPM_RASTER")                                                             \
    /* Projects */                                                                                    \
    ICON_AS(ICOPROJEKTOPEN, "ICOPROJEKTOPEN")                                                         \
    ICON_AS(ICOPROJEKTCLOSED, "ICOPROJEKTCLOSED")                                                     \
    ICON_AS(ICOPROJEKTLADEN_FRM, "ICOPROJEKTLADEN_FRM")                                               \
    ICON_AS(ICONEU_FRM, "ICONEU_FRM")                                                                 \
    /* Project explorer: data folders and their files */                                             \
    ICON_AS(ICOPM_EXPLORER, "ICOPM_EXPLORER")                                                         \
    ICON_AS(ICOZEICHNUNG, "ICOZEICHNUNG")                                                             \
    ICON_AS(ICOZEICHNUNGENOFFEN, "ICOZEICHNUNGENOFFEN")                                               \
    ICON_AS(ICOZEICHNUNGENGESCHLOSSEN, "ICOZEICHNUNGENGESCHLOSSEN")                                   \
    ICON_AS(ICOMM, "ICOMM")                                                                           \
    ICON_AS(ICOMMOFFEN, "ICOMMOFFEN")                                                                 \
    ICON_AS(ICOMMGESCHLOSSEN, "ICOMMGESCHLOSSEN")                                                     \
    ICON_AS(ICORASTER, "ICORASTER")                                                                   \
    ICON_AS(ICORASTEROFFEN, "ICORASTEROFFEN")                                                         \
    ICON_AS(ICORASTERGESCHLOSSEN, "ICORASTERGESCHLOSSEN")                                             \
    ICON_AS(ICOSACHDAT, "ICOSACHDAT")                                                                 \
    ICON_AS(ICOSACHDATOFFEN, "ICOSACHDATOFFEN")                                                       \
    ICON_AS(ICOSACHDATGESCHLOSSEN, "ICOSACHDATGESCHLOSSEN")                                           \
    ICON_AS(ICOTABELLEN, "ICOTABELLEN")                                                               \
    ICON_AS(ICOTABELLENOFFEN, "ICOTABELLENOFFEN")                                                     \
    ICON_AS(ICOTABELLENGESCHLOSSEN, "ICOTABELLENGESCHLOSSEN")                                         \
    ICON_AS(ICOTEXTE, "ICOTEXTE")                                                                     \
    ICON_AS(ICOTEXTEOFFEN, "ICOTEXTEOFFEN")                                                           \
    ICON_AS(ICOTEXTEGESCHLOSSEN, "ICOTEXTEGESCHLOSSEN")                                               \
    /* Balance objects and schemas */                                                                 \
    ICON_AS(ICOFLAECHE, "ICOFLAECHE")                                                                 \
    ICON_AS(ICOFLPULI, "ICOFLPULI")                                                                   \
    ICON_AS(ICOLINIE, "ICOLINIE")                                                                     \
    ICON_AS(ICOPUNKT, "ICOPUNKT")                                                                     \
    ICON_AS(ICOFLBILFLAECHE, "ICOFLBILFLAECHE")                                                       \
    ICON_AS(ICOFLBILGRUPPE, "ICOFLBILGRUPPE")                                                         \
    /* Application, about page, lists */                                                              \
    ICON_AS(AAAAPPICO, "AAAAppIco")                                                                   \
    ICON_AS(ICOINFO, "ICOINFO")                                                                       \
    ICON_AS(ICOQUESTION, "ICOQUESTION")                                                               \
    BITMAP_AS(BMPTOOLBAR_EMPTYSHELLMENU, "BMPTOOLBAR_EMPTYSHELLMENU")                                 \
    /* Object management: type page */                                                                \
    ICON_AS(ICOOBJVERWPUNKT, "ICOOBJVERWPUNKT")                                                       \
    BITMAP_AS(BMPOBJVERWLINIE, "BMPOBJVERWLINIE")                                                     \
    BITMAP_AS(BMPOVFLAECHE1, "BMPOVFLAECHE1")                                                         \
    /* Object management: window icon and tab marks */                                               \
    ICON_AS(ICOFS2, "ICOFS2")                                                                         \
    ICON_AS(ICOOVRED, "ICOOVRED")                                                                     \
    ICON_AS(ICOOVGREEN, "ICOOVGREEN")                                                                 \
    /* Object management: the key tree's images (ICOFS1: no window creates it) */                     \
    ICON_AS(ICOFS1, "ICOFS1")                                                                         \
    ICON_AS(ICOPLANZV01, "ICOPLANZV01")                                                               \
    ICON_AS(ICOPLANZV02, "ICOPLANZV02")                                                               \
    ICON_AS(ICOPLANZV03, "ICOPLANZV03")                                                               \
    ICON_AS(ICOPLANZV04, "ICOPLANZV04")                                                               \
    ICON_AS(ICOPLANZV05, "ICOPLANZV05")                                                               \
    ICON_AS(ICOPLANZV06, "ICOPLANZV06")                                                               \
    ICON_AS(ICOPLANZV07, "ICOPLANZV07")                                                               \
    ICON_AS(ICOPLANZV08, "ICOPLANZV08")                                                               \
    ICON_AS(ICOPLANZV09, "ICOPLANZV09")                                                               \
    ICON_AS(ICOPLANZV10, "ICOPLANZV10")                                                               \
    ICON_AS(ICOPLANZV11, "ICOPLANZV11")                                                               \
    ICON_AS(ICOPLANZV12, "ICOPLANZV12")                                                               \
    ICON_AS(ICOPLANZV13, "ICOPLANZV13")                                                               \
    ICON_AS(ICOPLANZV14, "ICOPLANZV14")                                                               \
    ICON_AS(ICOPLANZV15, "ICOPLANZV15")                                                               \
    ICON_AS(ICOKORVA, "ICOKORVA")                                                                     \
    ICON_AS(ICOHAUS, "ICOHAUS")                                                                       \
    ICON_AS(ICOBAUM, "ICOBAUM")                                                                       \
    ICON_AS(ICOAUTO, "ICOAUTO")                                                                       \
    ICON_AS(ICOLEUCHTE, "ICOLEUCHTE")                                                                 \
    ICON_AS(ICOMOEBEL, "ICOMOEBEL")                                                                   \
    ICON_AS(ICOMENSCH, "ICOMENSCH")                                                                   \
    ICON_AS(ICOSCHLEPPKURVE, "ICOSCHLEPPKURVE")                                                       \
    ICON_AS(ICOWENDEANLAGE, "ICOWENDEANLAGE")                                                         \
    ICON_AS(ICOPLANZVUDEF, "ICOPLANZVUDEF")                                                           \
    /* Representation pages */                                                                        \
    BITMAP_AS(BMPARROWDOWN, "BMPARROWDOWN")                                                           \
    BITMAP_AS(BMPOVSYMGESCHL, "BMPOVSYMGESCHL")                                                       \
    BITMAP_AS(BMPOVSYMOFFECK, "BMPOVSYMOFFECK")                                                       \
    BITMAP_AS(BMPOVSYMOFFOHNEECK, "BMPOVSYMOFFOHNEECK")                                               \
    BITMAP_AS(BMPOVDARSTFLFUELL, "BMPOVDARSTFLFUELL")                                                 \
    BITMAP_AS(BMPOVDARSTFLSCHRAFF, "BMPOVDARSTFLSCHRAFF")                                             \
    BITMAP_AS(BMPOVDARSTFLBLOCK, "BMPOVDARSTFLBLOCK")                                                 \
    BITMAP_AS(BMPOVDARSTFLVPOLY, "BMPOVDARSTFLVPOLY")                                                 \
    BITMAP_AS(BMPOVDARSTFLBRSCHM, "BMPOVDARSTFLBRSCHM")                                               \
    BITMAP_AS(BMPOVDARSTFLBRUMSIG, "BMPOVDARSTFLBRUMSIG")                                             \
    BITMAP_AS(BMPOVDARSTFLBRUMGRENZ, "BMPOVDARSTFLBRUMGRENZ")                                         \
    BITMAP_AS(BMPOVDARSTFLBRRSPOLY, "BMPOVDARSTFLBRRSPOLY")                                           \
    BITMAP_AS(BMPOVDARSTFL_HF, "BMPOVDARSTFL_HF")                                                     \
    BITMAP_AS(BMPOVDARSTLINIE, "BMPOVDARSTLINIE")                                                     \
    BITMAP_AS(BMPOVDARSTDOPPPOLY, "BMPOVDARSTDOPPPOLY")                                               \
    BITMAP_AS(BMPOVDARSTDOPPPOLYLI, "BMPOVDARSTDOPPPOLYLI")                                           \
    BITMAP_AS(BMPOVDARSTDREIPOLYLI, "BMPOVDARSTDREIPOLYLI")                                           \
    BITMAP_AS(BMPOVDARSTPOLYBLOCK, "BMPOVDARSTPOLYBLOCK")                                             \
    BITMAP_AS(BMPOVDARSTLINIEBLOCK, "BMPOVDARSTLINIEBLOCK")                                           \
    BITMAP_AS(BMPOVDARSTLINIESTP, "BMPOVDARSTLINIESTP")                                               \
    /* Resources no window creates */                                                                 \
    ICON_AS(MYICON, "ICON")                                                                           \
    ICON_AS(AICOZONARA, "AICOZONARA")                                                                 \
    ICON_AS(ICODIRSEL, "ICODIRSEL")                                                                   \
    ICON_AS(ICOLAYER, "ICOLAYER")                                                                     \
    ICON_AS(ICOLAYER1, "ICOLAYER1")                                                                   \
    ICON_AS(ICOLAYER2, "ICOLAYER2")                                                                   \
    ICON_AS(ICOOBJVERWFLAECHE, "ICOOBJVERWFLAECHE")                                                   \
    ICON_AS(ICOOBJVERWLINIE, "ICOOBJVERWLINIE")                                                       \
    BITMAP_AS(BMP_TOOLBAR16_16, "BMP_TOOLBAR16_16")                                                   \
    BITMAP_AS(ICODRAG, "ICODRAG")                                                                     \
    BITMAP_AS(BMPOBJVERWFLAECHE, "BMPOBJVERWFLAECHE")                                                 \
    BITMAP_AS(BMPOBJVERWPUNKT, "BMPOBJVERWPUNKT")

#define KORVANEL_DECLARE_ICON_CLASS(Name, Resource)                                                   \
    class Name : public KvIcon                                                                        \
    {                                                                                                 \
    public:                                                                                           \
        Name()                                                                                        \
            : KvIcon(QStringLiteral(Resource))                                                        \
        {                                                                                             \
        }                                                                                             \
    };

#define KORVANEL_DECLARE_BITMAP_CLASS(Name, Resource)                                                 \
    class Name : public KvBitmap                                                                      \
    {                                                                                                 \
    public:                                                                                           \
        Name()                                                                                        \
            : KvBitmap(QStringLiteral(Resource))                                                      \
        {                                                                                             \
        }                                                                                             \
    };

KORVANEL_RESOURCE_CLASSES(KORVANEL_DECLARE_ICON_CLASS, KORVANEL_DECLARE_BITMAP_CLASS)

#undef KORVANEL_DECLARE_ICON_CLASS
#undef KORVANEL_DECLARE_BITMAP_CLASS
