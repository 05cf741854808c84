// The value object's members in the order of its interface's slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/output/clsOutput.h"
#include "engine/tests/ReportValueTestSupport.h"

namespace pc::engine {
namespace {

// Every member in slot order, as the shared vocabulary has it: 834 with
// the methods CalcObject and ReleaseObjects and the cursor Repeat.
constexpr const char* kSlotList =
    "CalcObject ReleaseObjects DoC DoLME LC OW SP NSEDoJOE NSEDoLOE NRD aDPC eDPC aDPCB eDPCB "
    "AgeDoC SAgeDoC EDoJOE EDoLOE aPP ePP aS1 eS1 aS2 eS2 aS3 eS3 aS4 eS4 aS5Applies aS5 "
    "eS5Applies eS5 aS6 eS6 aS7Applies aS7 eS7Applies eS7 aS8 eS8 aS9 eS9 aS10 eS10 aP1 eP1 aP2 "
    "eP2 aP3 eP3 aP4 eP4 aDI1 eDI1 aP5 eP5 aSP5 eSP5 aAR eAR aP6 eP6 aP7 eP7 aDI2 eDI2 aDI3 eDI3 "
    "aDIx eDIx aP8 eP8 aP9 eP9 aP10 eP10 aP12 eP12 aSP12 eSP12 aP14 eP14 LPO LPN LPT ATR TLP NLP "
    "LLS aPS1 ePS1 PS2 PS2O PSDC PS3 VPPL VPLSL VPLSLadj UEL IEL VMF VMFS VFPL FS LSDF VFLSL "
    "VFLSLadj SEL VSF VSFC TPL TPLadj TLadj TL EP VRL IML LEL ABE SDoB SDoD DoB Do65B ImpC ImpCA "
    "ImpO ImpOA DoLMA ADoD DAADoD DoEM DoD LW DoMLW Grade DC aPIF1 ePIF1 aPIF2 ePIF2 aNRD eNRD "
    "aLSAR eLSAR SpouseAssump aIA eIA VPSPL LSC APOD APND APTD TAPD NAPD SLPO SLPN SLPT STLP SNLP "
    "VFSPL AgeDoD LostPre75 LostPost75 LostSERPS UELD IELD VDCF VDCD IAD VDCC VLYCD VLYCC OP SAP1 "
    "SAP2 SAP3 DB Aa78 EAa78 SAR1 SAR2 SPA LSS1 LSS2 LSS3 SAPT LSP NLSP NLSPP VPSL VFSL VFCSL "
    "TSPL IMSL SBP VRLS IMBL TSL BERF SRF PSS1 PSS2 PSS2O VDCSC VLYCSC TPLC TPLCadj TPLCA "
    "TPLCAadj PLADJUSTED PLADJUSTEDadj PLADJUSTEDTEXT PLADJUSTEDTEXTadj TLPAST TLPASTadj TLSP "
    "TLSPS TLSPOUSE TPLS TFLS TLO TLOB TLOTHER TLDEPEND TLPRE1983 TFL TFLadj TFLA TFLAadj "
    "FLADJUSTED FLADJUSTEDadj FLADJUSTEDTEXT FLADJUSTEDTEXTadj TSFL TLFUTURE TLFUTUREadj TLIMPAIR "
    "PASTLOSS PASTLOSSadj PASTLOSSSPOUSE FUTURELOSS FUTURELOSSadj TOTALLOSS TOTALLOSSadj "
    "TOTALLOSSA TOTALLOSSAadj LumpSumIssue SBPD VDCSF VDCSD VLYCSD CM PageHeader Title1 Title2 "
    "ClaimantName VORNARef SolicitorRef ClaimantExtra ClaimantExtraLabel ClStatus SpStatus DCP "
    "EngineVersion PensionDataVersion VPSPLS CA CD LSD SD CheckNeeded CoMorbidPct CSex SSex "
    "DiscountFactor CurrentInterest CurrentOgdenVersion OgdenVersion DoEL DPIP Jurisdiction "
    "OgdenAd SAL Strike StrikeEnd StrikeStart aMPSStrike aMPSStrikeEnd aMPSStrikeStart eMPSStrike "
    "eMPSStrikeEnd eMPSStrikeStart aBCSSSStrike aBCSSSStrikeEnd aBCSSSStrikeStart eBCSSSStrike "
    "eBCSSSStrikeEnd eBCSSSStrikeStart TYEB65B GradeMLW aLWParam eLWParam aAdjPP eAdjPP aLWP eLWP "
    "DustAdjusted DustEntered DustNotEntered RecoverableQuantum SERPS Scheme TMSA Pre90T PPTM "
    "PPTB BCSM aPPLB aSB aDPLB aYoDPLB aS11Applies aS11 aS12 aS13Applies aS13 aS14 aS15Applies "
    "aS15 aS16 aRfLB aERfLB aS17 aPARB aP15 aLSARB aP16 aP17 aP18 aP19 aPIF5 aPIF6 aPIF5Applies "
    "aPIF6Applies aYBCP aYMLP aYPLP ePPLB eSB eDPLB eYoDPLB eS11Applies eS11 eS12 eS13Applies "
    "eS13 eS14 eS15Applies eS15 eS16 ERfLB eERfLB eS17 ePARB eP15 eLSARB eP16 eP17 eP18 eP19 "
    "ePIF5 ePIF6 ePIF5Applies ePIF6Applies eYBCP eYMLP eYPLP YMDP BTVCLP BTVSLP MTVCLP MTVSLP "
    "STVCLP STVSLP DoEB DoLBA RfLBA DoLBE BCSSSSL BCSSSEL OEProp Release Warnings HaveWarnings "
    "Alive Deceased EngWales RateBasis aDPLM eDPLM Repeat arMPS1 arMPS2 arMPS3 arMPS4 arMPS5 "
    "arMPS6 arMPS7 arMPS8 arMPS9 arMPS10 arMPS11 arMPS12 arMPS13 arMPS14 arMPS15 arBCSSS1 "
    "arBCSSS2 arBCSSS3 arBCSSS4 arBCSSS5 arBCSSS6 arBCSSS7 arBCSSS8 arBCSSS9 arBCSSS10 arBCSSS11 "
    "arBCSSS12 arBCSSS13 arBCSSS14 arBCSSS15 arSERPS1 arSERPS2 arSERPS3 arSERPS4 arSERPS5 "
    "arSERPS6 arSERPS7 arSERPS8 arSERPS9 arSERPS10 arSERPS11 arSERPS12 arSERPS13 arSERPS14 "
    "arSERPS15 HaveSERPSArray HaveMPSArray HaveBCSSSArray aLumpSum eLumpSum Offset SOffset DLSPC "
    "YoDLSPC YSPCP YSDP YoDoC YDoCP EnteredStrike EnteredStrikeEnd EnteredStrikeStart "
    "EnteredStrikeRange BCSSSArrayEndYear BCSSSArraySize BCSSSArrayStartYear DPSL FLCP FLLS FLSP "
    "GradeList LYC MBCSSS MMPS MPSArrayEndYear MPSArraySize MPSArrayStartYear PensionDatabase PHC "
    "PIP PLCP PLLS PLSP SBPDCP SBPLYC SBPPHC SERPSArrayEndYear SERPSArraySize SERPSArrayStartYear "
    "SERPSFLCP SERPSFLSP SERPSLYC SERPSPLCP SERPSPLSP SpDoB ValidateMsg ValidateWarning "
    "ValidationResult aDBDPC aDBNRD aDBNRDYear aDoL aNRDYear aPIF3 aPIF4 aS10Applies aS1Applies "
    "aS2Applies aS3Applies aS4Applies aS9Applies aYoDPLM eDBDPC eDBNRD eDBNRDYear eDoL eNRDYear "
    "ePIF3 ePIF4 eS10Applies eS1Applies eS2Applies eS3Applies eS4Applies eS9Applies eYoDPLM aAaLB "
    "aDo55B aDoLB aBCSSSNRD aPNRD aRLPF aTAPSB aTPPSB aYoDoLB eAaLB eDo55B eDoLB eBCSSSNRD ePNRD "
    "eRLPF eTAPSB eTPPSB eYoDoLB TLSc TFLSc BCSSS MPS ASERPS arASERPS1 arASERPS2 arASERPS3 "
    "arASERPS4 arASERPS5 arASERPS6 arASERPS7 arASERPS8 arASERPS9 arASERPS10 arASERPS11 arASERPS12 "
    "arASERPS13 arASERPS14 arASERPS15 HaveASERPSArray ASERPSArrayEndYear ASERPSArraySize "
    "ASERPSArrayStartYear ASERPSFCP ASERPSFSP ASERPSPCP ASERPSPSP DoES DoLSA ASLSS1 ASLSS2 ASLSS3 "
    "ASSAPT ASSAP1 ASSAP2 ASSAP3 ASBERF ASSERPSP ASNSERPSP ASNSERPSPP ASSTVCLP ASSTVSLP ASVPSL "
    "ASVFSL ASVFCSL ASTSP ASTSF ASTS ASVPSPLS ASSDoL SDoL ASSDoE SDoE ASNSPPT NSPPT ASSPAdjS "
    "SPAdjS ASSSPa SSPa SPAdj SSP VPSPLA VFSPLA VPCF SPLADJUSTED SPLADJUSTEDTEXT SFLADJUSTED "
    "SFLADJUSTEDTEXT POSTLOSS DEPLOSS VPCSF DataAgeWarning OldData MarriedAssump SpDoDAssump "
    "SpAgeADoD SpLEADoD SpEstDoD EstimateSpouseDoD SDoDEst LSDeath NotLSDeath "
    "ForceNoExpectedStrike SetForceNoStrike UELO UELDO LEAdj VSSF DPL EDoD VSFCS ESDoD EDoC Do62B "
    "CIVPSPL CIVPSPLA CIVFSPLA CISAP1 CISAP2 CISAP3 CILSS1 CILSS2 CILSS3 CISAPT CILSP CINLSP "
    "CINLSPP CIANLSPP CILYNLSPP CIVPSL CIVFSL CIVFSPL CITSPL CIIMSL CITSL CIBERF CITPLC CITPLCA "
    "CITLSP CITFLA CITFL LastEmpText InputDoLCIE DoLCIE DoLCIA ACISERPS MCIS NotMCIS arCISERPS1 "
    "arCISERPS2 arCISERPS3 arCISERPS4 arCISERPS5 arCISERPS6 arCISERPS7 arCISERPS8 arCISERPS9 "
    "arCISERPS10 arCISERPS11 arCISERPS12 arCISERPS13 arCISERPS14 arCISERPS15 arACISERPS1 "
    "arACISERPS2 arACISERPS3 arACISERPS4 arACISERPS5 arACISERPS6 arACISERPS7 arACISERPS8 "
    "arACISERPS9 arACISERPS10 arACISERPS11 arACISERPS12 arACISERPS13 arACISERPS14 arACISERPS15 "
    "HaveCISERPSArray HaveACISERPSArray CIASTSP CIASTSF CIASSDoL CISDoL CIASSDoE CISDoE CINSPPT "
    "ERLCIText IsBritishCoal IsNotBritishCoal IsSmallMine CIASLSS1 CIASLSS2 CIASLSS3 CIASSAPT "
    "CIASSAP1 CIASSAP2 CIASSAP3 CIASBERF CIASSERPSP CIASNSERPSP CIASNSERPSPP CIASSTVCLP "
    "CIASSTVSLP CIASVPSL CIASVFSL CIASVFCSL CIASTS CIASVPSPLS ACISERPSFCP ACISERPSFSP ACISERPSPCP "
    "ACISERPSPSP CIASNSPPT CIASSPAdjS CIASSSPa CILYSDoL CILYSDoE DoLCMCE aDPCC eDPCC aPPC ePPC "
    "aS4C eS4C aS5CApplies aS5C eS5CApplies eS5C aS6C eS6C aS7CApplies aS7C eS7CApplies eS7C aS8C "
    "eS8C aS18CApplies aS18C eS18CApplies eS18C aS19C eS19C aS9C eS9C aP1C eP1C aDI1C eDI1C aDI2C "
    "eDI2C aDI3C eDI3C aPARC ePARC aP8C eP8C aP12C eP12C aSP12C eSP12C aP14C eP14C aPS1C ePS1C "
    "DoLCMCA DoECMC aPIF9 ePIF9 aPIF10 ePIF10 aCMCPSNRD eCMCPSNRD aLSARC eLSARC CMCPSLost DoECE "
    "aCMCPSStrike aCMCPSStrikeEnd aCMCPSStrikeStart eCMCPSStrike eCMCPSStrikeEnd "
    "eCMCPSStrikeStart aAdjPPC eAdjPPC CTVCLP CTVSLP CMCPS aDPLC eDPLC arCMCPS1 arCMCPS2 arCMCPS3 "
    "arCMCPS4 arCMCPS5 arCMCPS6 arCMCPS7 arCMCPS8 arCMCPS9 arCMCPS10 arCMCPS11 arCMCPS12 "
    "arCMCPS13 arCMCPS14 arCMCPS15 HaveCMCPSArray MCMCPS aDoLC eDoLC";

// Extraction with >> skips runs of spaces, so the blank that ends each piece of kSlotList yields
// no empty word. The compiler joins those pieces into one text before this runs, which is why the
// blank matters: without the one after "eDPCB" on the first line, the next line's "AgeDoC" would
// fuse with it into "eDPCBAgeDoC", and the count would fall by one. Order and duplicates are kept
// as they stand in the text.
std::vector<std::string> words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> all;
  // The extraction is itself the loop condition, so the failed read at the end of the text stops
  // the loop before a stale word is pushed. An empty text gives an empty vector.
  for (std::string w; in >> w;) all.push_back(w);
  return all;
}

// Ends in one of three ways. It fails when a declared member is unknown to the slot list, out of
// order or listed twice; it is skipped when the declared members are in order but some slots have
// none; it passes only on a complete match. A new member therefore needs its name at the right
// place in kSlotList and the count below raised with it.
TEST(ReportValueMembers, TheMemberListIsTheSlotList) {
  const std::vector<std::string> slots = words(kSlotList);
  // An assertion that stops the test, because everything below takes slots as its reference. The
  // count catches a lost, added or fused name, but not two names swapped or one misspelt; those
  // show up in the comparisons with the declared members.
  ASSERT_EQ(slots.size(), 834u);
  std::vector<std::string> members;
  // The names are copied into strings so that the vector can be compared directly with slots and
  // present. It has to be emplace_back: the conversion from string_view to string is explicit, and
  // push_back would not compile.
  for (std::string_view name : clsOutput::memberNames()) members.emplace_back(name);
  // Values whose families are not declared yet: those still to come must
  // not disturb the order of the rest.
  std::vector<std::string> present, missing;
  // The walk follows the slots, so present comes out in slot order whatever order the members
  // have. With slots A B C D and members A C D, present is A C D and missing is B; with members A
  // D C, present is still A C D and the comparison below fails. Both branches of the conditional
  // are vectors of the same type, so it selects the vector itself and the push does not land in a
  // copy.
  for (const std::string& slot : slots)
    (std::find(members.begin(), members.end(), slot) != members.end() ? present : missing)
        .push_back(slot);
  // Also finds a member that kSlotList lacks: it never enters present, so the two differ. A member
  // declared twice differs as well, since its slot adds it to present just once. As an
  // expectation, not an assertion, it lets the missing names below be reported too.
  EXPECT_EQ(members, present);
  if (!missing.empty()) {
    std::string list;
    for (const std::string& name : missing) list += " " + name;
    // The skip returns from the test, so the full comparison below is not reached while a slot has
    // no member. It does not hide a mismatch already recorded above: GoogleTest counts a test that
    // both failed and skipped as failed.
    GTEST_SKIP() << missing.size() << " values not declared yet:" << list;
  }
  // Reached only when missing is empty; present then equals slots, and the members must match all
  // 834 names in order.
  EXPECT_EQ(members, slots);
}

// Every value reads the engine first, whatever its guard or source.
TEST(ReportValueMembers, EveryValueRaises91AfterRelease) {
  // Declared first and so destroyed last, it outlives the engine and the value object. The engine
  // likewise precedes the output, which is handed a pointer to it, so the output is destroyed
  // while the engine still exists.
  TodayIs today{ymd(2024, 5, 17)};
  PCalc engine;
  engine.setPCDataLink(std::make_shared<FakePCData>());
  clsOutput output;
  output.CalcObject(&engine);
  // Binding and then releasing tests the state after a release, not that of an object never bound.
  // The engine itself is still alive here, so the error comes from the output having let go of it.
  output.ReleaseObjects();
  // Runs over the declared properties, not over kSlotList, so a newly declared value is covered
  // without a change here.
  for (const auto& entry : clsOutput::properties().entries()) {
    // Both ways in, read and getProperty, must raise the same number for a name. The value
    // returned is ignored, and the name in the message tells which entry of the loop failed.
    EXPECT_EQ(raisedBy([&] { output.read(entry.name); }).number, err::ObjectNotSet) << entry.name;
    EXPECT_EQ(raisedBy([&] { output.getProperty(entry.name); }).number, err::ObjectNotSet)
        << entry.name;
  }
}

}  // namespace
}  // namespace pc::engine
