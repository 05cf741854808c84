#include "app/mainwin/ContextHelp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <string_view>

#include "app/mainwin/MainMenus.h"
#include "app/mainwin/frmMAIN.h"
#include "app/shell/Assemble.h"
#include "common/core/Error.h"
#include "common/core/ShowMode.h"
#include "common/qt/HelpContext.h"
#include "common/qt/HelpEngine.h"
#include "common/qt/HelpKey.h"
#include "common/qt/QtText.h"
#include "common/qt/clsHelpDialog.h"

namespace pc::app {
namespace {

struct Numbered {
  const char* name;
  int32_t context;
};

// The context numbers of the window and its controls.
constexpr Numbered kControlHelp[] = {
    {"vsP", 2000}, {"tbCoal", 2001}, {"fraTab(2)", 2002}, {"elTab(2)", 2003}, {"elCalcButtons", 2006},
    {"cmdCalc", 2007}, {"rtfBox", 2008}, {"fraTab(1)", 2009}, {"elTab(1)", 2010}, {"elOther", 2011},
    {"dtpDoC", 2012}, {"elOW", 2013}, {"chkOWStd", 2014}, {"chkOW", 2015}, {"dtpOWS", 2016}, {"dtpOWE", 2017},
    {"qcboSP", 2018}, {"elStrike", 2020}, {"chkStrikeDefault", 2021}, {"dtpSS", 2022}, {"dtpSE", 2023},
    {"bynStrike", 2024}, {"elLW", 2025}, {"chkLW", 2026}, {"dtpLWD", 2027}, {"qcboGradeMLW", 2028},
    {"elLeave", 2029}, {"bynLCOPD", 2030}, {"chkDoEL", 2031}, {"qcboGrade", 2032}, {"dtpDoEL", 2033},
    {"elSerps", 2034}, {"chkSerps", 2035}, {"dtpSerpsDoE", 2036}, {"dtpSerpsDoL", 2037}, {"elBCSSS", 2038},
    {"chkBCSSS", 2039}, {"dtpBCSSSDoE", 2040}, {"dtpBCSSSDoL", 2041}, {"qcboBCSSSReason", 2042},
    {"elMPS", 2043}, {"chkMPS", 2044}, {"dtpDOE", 2045}, {"dtpADoL", 2046}, {"elLE", 2047}, {"txtImpO", 2048},
    {"txtImpC", 2049}, {"qcboOgden", 2050}, {"elMarried", 2051}, {"qcboMarried", 2052}, {"dtpSDOB", 2053},
    {"dtpSDOD", 2054}, {"elDeceased", 2055}, {"bynDC", 2056}, {"dtpDOD", 2057}, {"bynCD", 2058},
    {"elBase", 2059}, {"txtCoMorbid", 2060}, {"dtpDOB", 2061}, {"qcboSex", 2062}, {"qcboJurisdiction", 2063},
    {"fraTab(0)", 2064}, {"elTab(0)", 2065}, {"txtQuantumPercent", 2066}, {"txtSalutation", 2067},
    {"txtAddressee", 2068}, {"txtPostcode", 2069}, {"txtCounty", 2070}, {"txtAddress4", 2071},
    {"txtAddress3", 2072}, {"txtAddress2", 2073}, {"txtAddress1", 2074}, {"txtTitle", 2075},
    {"txtMiddleNames", 2076}, {"txtFirstname", 2077}, {"txtSurname", 2078}, {"txtReference", 2079},
    {"txtID", 2080}, {"txtVORNAREF", 2081}, {"txtCalcDate", 2082}, {"txtEngineVersion", 2083},
    {"txtDustDataversion", 2084}, {"elStatus", 2085}, {"picEditButtons", 2086}, {"cmdCancel", 2087},
    {"cmdSave", 2088}, {"cmdDelete", 2089}, {"cmdAdd", 2090}, {"cmdEdit", 2092}, {"qcboSpAlive", 2200},
    {"bynExpectedStrike", 2201}, {"qcboLEAdj", 2202}, {"qcboLastEmployer", 2203}, {"elSmallMine", 2204},
    {"qcboSmallMineERL", 2205}, {"dtpDoLCIE", 2206}, {"dtpDoLCIA", 2207}, {"chkCMCPS", 2208},
    {"dtpDoECMC", 2209}, {"dtpDoLCMCA", 2210}, {"dtpDoECE", 2211}, {"elCMCPS", 2214},
};

// Menu items in menu order, numbered from 2094.
constexpr const char* kMenuItems[] = {
    "mnuFile", "mnuFilePrint", "mnuFileSep1", "mnuFileSaveAs", "mnuFileSaveWord", "mnuFileSaveHTML",
    "mnuFileSavePDF", "mnuFileSaveClip", "mnuFileSaveSep1", "mnuFileSaveOpen", "mnuFileSep2", "mnuFileSend",
    "mnuFileSendSupport", "mnuFileSep3", "mnuFileRunTests", "mnuFileOpenDatabase", "mnuFileRefreshOutput",
    "mnuFileEditIni", "mnuFileSep4", "mnuFileExit", "mnuView", "mnuViewScreen", "mnuViewPrintPreview",
    "mnuViewSep1", "mnuViewDetail", "mnuTools", "mnuToolsSearch", "mnuToolsSearchClear", "mnuToolsRefresh",
    "mnuToolsSep1", "mnuToolsExcel", "mnuToolsSep2", "mnuToolsOptions", "mnuHelp", "mnuHelpContents",
    "mnuHelpSep1", "mnuHelpSupport", "mnuSupportWeb", "mnuHelpQuorvane", "mnuHelpSep2", "mnuHelpAbout",
};
constexpr int32_t kFirstMenuHelp = 2094;

struct HelpText {
  const char* name;
  const char* text;
};

// The sentence about each field: its tool tip and, on focus, the help line.
constexpr HelpText kHelpTexts[] = {
    {"dtpDOB", "Miner's date of birth (required)"},
    {"qcboSex", "Miner's sex (required)"},
    {"qcboJurisdiction", "Choose the Jurisdiction for this claim"},
    {"bynCD", "Indicate if the miner is deceased"},
    {"dtpDOD", "For a deceased miner you must enter their date of death"},
    {"bynDC", "Indicate if the miner's death was due to COPD - get this from MAP Form or if Bereavement Award paid"},
    {"qcboLastEmployer", "Choose the last coal mining employer for this claim"},
    {"txtID", "Unique ID for this record - set automatically"},
    {"txtReference", "The solicitor's reference for this case"},
    {"txtVORNAREF", "VORNA's reference for this case"},
    {"txtTitle", "The claimant's title (Mr, Mrs etc)"},
    {"txtFirstname", "The claimant's first name"},
    {"txtMiddleNames", "The claimant's middle names"},
    {"txtSurname", "The claimant's surname"},
    {"txtAddress1", "First line of claimant's address"},
    {"txtAddress2", "Second line of claimant's address"},
    {"txtAddress3", "Third line of claimant's address"},
    {"txtAddress4", "Fourth line of claimant's address"},
    {"txtCounty", "County of claimant's address"},
    {"txtPostcode", "Postcode of claimant's address"},
    {"txtAddressee", "How letters would be addressed to the claimant - e.g. Mr J Bloggs"},
    {"txtSalutation", "Text to go after \"Dear\" in a letter - e.g. Mr Bloggs"},
    {"txtQuantumPercent", "The amount of quantum that can be claimed based on the dust apportionment model"},
    {"txtCalcDate", "The date the dust apportionment calculation was done"},
    {"txtEngineVersion", "The version of the dust model calculator used to calculate dust apportionment"},
    {"txtDustDataversion", "The version of the dust model data used to calculate dust apportionment"},
    {"dtpDoC", "This is the date that the calculation is based on - to compare results with firgures from VORNA you "
               "should use the same date they have used"},
    {"qcboMarried", "Choose whether or not the miner was or is married"},
    {"qcboSpAlive", "Choose whether or not the miner's spouse is still alive"},
    {"dtpSDOB", "What was the spouse's date of birth - defaults to 3 years younger than male miner if not given"},
    {"dtpSDOD", "If the spouse is deceased enter the spouse's date of death if known"},
    {"txtCoMorbid", "The amount of co-morbidity (use 100 if all due to COPD)"},
    {"txtImpC", "Reduction in life expectancy due to COPD - from MAP Form"},
    {"txtImpO", "Reduction in life expectancy due to other conditions - from MAP Form"},
    {"qcboOgden", "This is the version of Ogden life expectancy tables that were used when arriving at the "
                  "reduction in life expectancy figures"},
    {"qcboLEAdj", "The life expectancy adjustment for smoking made by the respiratory specialist"},
    {"chkMPS", "Tick if the miner had any service in the MPS pension scheme"},
    {"dtpDOE", "Date joined MPS - from Pension records"},
    {"dtpADoL", "Date left MPS - from pension records"},
    {"chkBCSSS", "Tick if the miner had any service in the BCSSS pension scheme"},
    {"dtpBCSSSDoE", "Date BCSSS pension service started - from pension records"},
    {"dtpBCSSSDoL", "Date BCSSS pension service ended - from pension records"},
    {"qcboBCSSSReason", "The miner's reason for leaving coal mining (needed for BCSSS calculations)"},
    {"chkCMCPS", "Tick if the miner had any service in the CMCPS pension scheme"},
    {"dtpDoECMC", "Date joined CMCPS - from Pension records"},
    {"dtpDoLCMCA", "Date left CMCPS - from pension records"},
    {"dtpDoECE", "Date of entry to last period of employment with a contractor"},
    {"qcboSmallMineERL", "Reason the miner would have left the small mine - normally age 62"},
    {"dtpDoLCIA", "Date actually left Small Mine - from Pension/Employment records"},
    {"dtpDoLCIE", "If the miner was expected to have left the Small Mine for any reason other than reaching age 62 "
                  "then you must give the date they would have been expected to leave - either the date the small "
                  "mine closed or another date supported by evidence"},
    {"chkSerps", "Tick if the miner did any actual outside employment"},
    {"dtpSerpsDoE", "Date SERPS pension service started - from Pension records"},
    {"dtpSerpsDoL", "Date SERPS pension service ended - from Pension records"},
    {"bynLCOPD", "Did the miner leave coal mining because of COPD"},
    {"qcboGrade", "This is the last grade on which the loss of earnings calculation is based"},
    {"txtGrade", "Grade used for loss of earnings"},
    {"chkDoEL", "Tick if the date that earnings loss was paid from is different to the final date that the miner "
                "left the mining industry"},
    {"dtpDoEL", "Date earnings loss commences - from Schedule 10 calculation"},
    {"chkLW", "Did COPD contribute to the miner moving to lighter work"},
    {"dtpLWD", "Date that the miner moved to lighter work"},
    {"qcboGradeMLW", "Used if move to lighter work was more than 10 years before date loss of earnings paid from - "
                     "this is the lighter grade the claimant was moved to"},
    {"bynStrike", "Did the miner strike in the 1984 miner's strike"},
    {"bynExpectedStrike", "Only choose yes for miner's who worked at a pit that would have not been on strike and "
                          "expected service would cover strike period but actual service ends before strike"},
    {"chkStrikeDefault", "Tick if the system should use the default dates for the 1984 miner's strike"},
    {"dtpSS", "If this miner was not on strike for the full period of the 1984 strike a custom start of strike "
              "date can be entered here"},
    {"dtpSE", "If this miner was not on strike for the full period of the 1984 strike a custom end of strike date "
              "can be entered here"},
    {"chkOW", "Was the miner prevented from taking other work"},
    {"chkOWStd", "Is period of other work to be taken as one of the standard periods - see Schedule 10"},
    {"dtpOWS", "Date other employment would have commenced - based on Schedule 10"},
    {"dtpOWE", "Date other employment would have ended - based on Schedule 10"},
    {"qcboSP", "Which proportion of the period of other work should be used"},
    {"cmdAdd", "Click here to add a new entry"},
    {"cmdEdit", "Click here to edit the current entry"},
    {"cmdDelete", "Click here to delete the current record"},
    {"cmdSave", "Click here to save your entry"},
    {"cmdCancel", "Click here to abort your edit without saving"},
    {"cmdCalc", "Click to perform the calculation - if you have auto calculation set on in Tools/Options this is "
                "only needed to refresh the results or send them to another destination"},
};

// Their focus empties the help line: they have no sentence of their own.
constexpr const char* kSilent[] = {"picEditButtons", "rtfBox", "vsP"};

// Typing replaces a value of up to this many characters in the life-expectancy numbers.
constexpr int kSelectedOnFocus = 20;

bool isOneOf(const QString& name, auto&& names) {
  for (const char* n : names)
    if (name == QLatin1String(n)) return true;
  return false;
}

}  // namespace

ContextHelp::ContextHelp(frmMAIN& window) : QObject(&window), window_(window) {
  SetMyHelp();
  setToolTips();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
  new HelpKey(window, [this](int32_t context) { showTopic(context); }, this);
}

void ContextHelp::SetMyHelp() {
  setHelpContextId(&window_, 2000);
  for (const auto& n : kControlHelp)
    if (auto* w = window_.findChild<QWidget*>(QString::fromLatin1(n.name))) setHelpContextId(w, n.context);
  int32_t context = kFirstMenuHelp;
  for (const char* item : kMenuItems) {
    if (QAction* action = findMenuAction(*window_.menuBar(), QString::fromLatin1(item)))
      action->setProperty("HelpContextID", context);
    ++context;
  }
}

void ContextHelp::setToolTips() {
  for (const auto& h : kHelpTexts)
    if (auto* w = window_.findChild<QWidget*>(QString::fromLatin1(h.name))) w->setToolTip(toQString(h.text));
}

QWidget* ContextHelp::helpedControl(QWidget* widget) const {
  for (QWidget* w = widget; w && w != &window_; w = w->parentWidget()) {
    if (isOneOf(w->objectName(), kSilent)) return w;
    for (const auto& h : kHelpTexts)
      if (w->objectName() == QLatin1String(h.name)) return w;
  }
  return nullptr;
}

void ContextHelp::ShowHelpText(const std::string& text) {
  if (!text.empty()) {
    window_.lblHelp()->setText(toQString(text));
    return;
  }
  QWidget* control = helpedControl(QApplication::focusWidget());
  window_.lblHelp()->setText(control ? control->toolTip() : QString());
}

void ContextHelp::focusChanged(QWidget* now) {
  QWidget* control = now ? helpedControl(now) : nullptr;
  if (!control || control->window() != &window_) return;
  ShowHelpText({});
  const QString name = control->objectName();
  auto* edit = qobject_cast<QLineEdit*>(control);
  if (!edit) return;
  const auto text = [this](const char* field) {
    return Variant(static_cast<QLineEdit*>(window_.bound(field)->widget())->text().toStdString());
  };
  if (name == QLatin1String("txtAddressee") && edit->text().isEmpty()) {
    trapped(window_.state_, {"Creating default Addressee text",
                             "An error occurred while setting focus to the addressee field"}, [&] {
      edit->setText(toQString(AssembleAddressee(text("txtTitle"), text("txtFirstname"), Variant(""),
                                                text("txtSurname"))));
    });
  } else if (name == QLatin1String("txtSalutation") && edit->text().isEmpty()) {
    trapped(window_.state_, {"Creating default Salutation text",
                             "An error occurred while setting focus to the salutation field"}, [&] {
      edit->setText(toQString(AssembleSalutation(text("txtTitle"), text("txtSurname"))));
    });
  } else if (isOneOf(name, std::initializer_list<const char*>{"txtCoMorbid", "txtImpC", "txtImpO"})) {
    edit->setSelection(0, kSelectedOnFocus);
  }
}

void ContextHelp::showFocusedHelp() { showTopic(focusedHelpContext(window_)); }

void ContextHelp::showTopic(int32_t context) {
  if (!window_.state_.HelpInterface) return;
  trapped(window_.state_, {MainErrorSource("ShowHelp")}, [&] {
    window_.state_.HelpInterface->ShowHelp(helpcmd::Context, context);
  });
}

}  // namespace pc::app
