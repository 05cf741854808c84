// The calculation values and the results by name: every name a phase
// leaves for the statement resolves, and every write applies its one rule.
#include <gtest/gtest.h>

#include <cctype>
#include <span>
#include <string>

#include "common/core/Rounding.h"
#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {
namespace {

// The results of a case, the loss tables' rows aside (those are read by
// index).
const char* const kResultNames[] = {
    "MPSArraySize", "MPSArrayStartYear", "MPSArrayEndYear", "CMCPSArraySize",
    "CMCPSArrayStartYear", "CMCPSArrayEndYear", "BCSSSArraySize", "BCSSSArrayStartYear",
    "BCSSSArrayEndYear", "SERPSArraySize", "SERPSArrayStartYear", "SERPSArrayEndYear",
    "CISERPSArraySize", "CISERPSArrayStartYear", "CISERPSArrayEndYear", "PIP", "LSDeath", "PLCP",
    "PLLS", "PLSP", "FLCP", "FLLS", "FLSP", "LYC", "DCP", "PHC", "SERPSPLCP", "CISERPSPLCP",
    "SERPSPLSP", "CISERPSPLSP", "SERPSFLCP", "CISERPSFLCP", "SERPSFLSP", "CISERPSFLSP", "SERPSLYC",
    "CISERPSLYC", "SBPLYC", "ASERPSPCP", "ACISERPSPCP", "ASERPSPSP", "ACISERPSPSP", "ASERPSFCP",
    "ACISERPSFCP", "ASERPSFSP", "ACISERPSFSP", "SBPDCP", "SBPPHC", "SERPS", "CISERPS", "TPL",
    "TPLadj", "TL", "TLSc", "TLadj", "VPLSLadj", "VFLSLadj", "TPLC", "CITPLC", "TPLCadj", "TPLCA",
    "CITPLCA", "TPLCAadj", "PLADJUSTED", "PLADJUSTEDadj", "CIPLADJUSTED", "SPLADJUSTED",
    "CISPLADJUSTED", "TLPAST", "TLPASTadj", "TLSP", "CITLSP", "TLSPS", "TLSPOUSE", "TPLS", "TFLS",
    "TLO", "TLOB", "TLOTHER", "TLDEPEND", "TLPRE1983", "TFL", "TFLSc", "TFLadj", "TFLA", "TFLAadj",
    "FLADJUSTED", "FLADJUSTEDadj", "SFLADJUSTED", "CITFL", "CITFLSc", "CITFLA", "CIFLADJUSTED",
    "CISFLADJUSTED", "TSFL", "TSPL", "TSL", "CITSPL", "CITSL", "ASTSF", "ASTSP", "ASTS", "CIASTSF",
    "CIASTSP", "CIASTS", "TLFUTURE", "TLFUTUREadj", "TLIMPAIR", "PASTLOSS", "PASTLOSSadj",
    "PASTLOSSSPOUSE", "POSTLOSS", "DEPLOSS", "FUTURELOSS", "FUTURELOSSadj", "TOTALLOSS",
    "TOTALLOSSadj", "TOTALLOSSA", "TOTALLOSSAadj",
};

// The values the calculation phases leave, phase by phase.
const char* const kCalcValueNames[] = {
    "ATR", "LostPre75", "LostPost75", "CMCPSLost", "MCIS", "BCSSSSL", "BCSSSEL", "TMSA", "Pre90T",
    "PPTM", "PPTB", "BCSM", "BTVCLP", "BTVSLP", "MTVCLP", "MTVSLP", "CTVCLP", "CTVSLP", "SPAdj",
    "APOD", "APND", "APTD", "TAPD", "NAPD", "LPO", "LPN", "LPT", "TLP", "NLP", "LLS", "SLPO",
    "SLPN", "SLPT", "STLP", "SNLP", "ESDoD", "Offset", "SOffset", "PS2", "PS2O", "VPPL", "VPLSL",
    "PS3", "VPSPL", "VPSPLA", "VMF", "VFPL", "FS", "LSDF", "VFLSL", "SEL", "VSFC", "VFSPL",
    "VFSPLA", "IAD", "PSS1", "PSS2", "PSS2O", "VSF", "PSDC", "EP", "VRL", "IML", "VDCF", "VPCF",
    "VDCD", "VDCC", "VLYCD", "VLYCC", "DPIP", "SAL", "DLSPC", "YoDLSPC", "YSPCP", "VMFS", "VSFCS",
    "EAa78", "Aa78", "SAR1", "SAR2", "SRF", "VSSF", "VRLS", "EDoJOE", "EDoLOE", "OP", "LEL", "ABE",
    "LSS1", "LSS2", "LSS3", "SAP1", "SAP2", "SAP3", "SAPT", "BERF", "LSP", "NLSP", "NLSPP", "VPSL",
    "VPSPLS", "VFSL", "VFCSL", "IMSL", "LostSERPS", "STVCLP", "STVSLP", "ASVPSL", "ASVPSPLS",
    "ASVFSL", "ASVFCSL", "CIVPSPL", "CIVPSPLA", "CINLSPP", "CIVPSL", "CIVFSL", "CIVFSPL",
    "CIVFSPLA", "CILYNLSPP", "CIIMSL", "CIANLSPP", "CIASVPSL", "CIASVPSPLS", "CIASVFSL",
    "CIASVFCSL", "SBP", "IMBL", "SBPD", "VDCSF", "VPCSF", "VDCSD", "VDCSC", "VLYCSD", "VLYCSC",
};

class PCalcCalcValues : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setPCDataLink(data);
    engine.Reset();
  }
  TodayIs today{ymd(2024, 5, 17)};
  std::shared_ptr<FakePCData> data = std::make_shared<FakePCData>();
  PCalc engine;
};

// The statement and the test runs read these by name, in any case.
TEST_F(PCalcCalcValues, EveryNameResolvesByNameInAnyCase) {
  using Names = std::span<const char* const>;
  for (const Names list : {Names(kResultNames), Names(kCalcValueNames)}) {
    for (const std::string name : list) {
      for (const std::string& spelt :
           {name, withCase(name, ::tolower), withCase(name, ::toupper)}) {
        EXPECT_TRUE(PCalc::properties().contains(spelt)) << spelt;
        const Raised e = raisedBy([&] { engine.getProperty(spelt); });
        EXPECT_EQ(e.number, 0) << spelt << ": " << e.description;
      }
    }
  }
  for (const char* unknown : {"NoSuchTotal", "Factor", "FactorO", "TOTALLOSSB", "APODadj"})
    EXPECT_EQ(raisedBy([&] { engine.getProperty(unknown); }).number, err::NoSuchMember) << unknown;
}

// The worked figures: whole pounds and places, halves to the even neighbour.
TEST_F(PCalcCalcValues, WritesStoreTheRoundedValue) {
  const struct {
    const char* name;
    double written;
    double read;
  } cases[] = {
      {"APOD", 1234.5, 1234},        {"APOD", 1235.5, 1236},      {"VPPL", -2.5, -2},
      {"EAa78", 41.5, 42},           {"EAa78", 42.5, 42},         {"SAR1", 0.01234567, 0.012346},
      {"SAR2", 0.0000125, 0.000012}, {"SPAdj", 0.123456, 0.1235}, {"SEL", 72.25, 72.2},
      {"PS2", 2.345, 2.34},          {"VMF", 1.005, 1.0},         {"LSDF", 0.99875, 0.9988},
      {"ATR", 0.22225, 0.2222},      {"OP", 20499.5, 20500},
  };
  for (const auto& c : cases) {
    TestPeer::write(engine, c.name, c.written);
    EXPECT_EQ(engine.getProperty(c.name), Variant(c.read)) << c.name << " of " << c.written;
  }
}

// Each value's rule, as the phases' tables give it: Money as 0 places.
TEST_F(PCalcCalcValues, EachValueIsStoredByItsOwnRule) {
  const struct {
    const char* name;
    int places;
  } rules[] = {
      {"ATR", 4},      {"LostPre75", 2}, {"LostPost75", 2}, {"CMCPSLost", 2}, {"BCSSSSL", 2},
      {"BCSSSEL", 2},  {"TMSA", 2},      {"PPTM", 0},       {"PPTB", 0},      {"BCSM", 2},
      {"BTVCLP", 0},   {"BTVSLP", 0},    {"MTVCLP", 0},     {"MTVSLP", 0},    {"CTVCLP", 0},
      {"CTVSLP", 0},   {"SPAdj", 4},     {"APOD", 0},       {"APND", 0},      {"APTD", 0},
      {"TAPD", 0},     {"NAPD", 0},      {"LPO", 0},        {"LPN", 0},       {"LPT", 0},
      {"TLP", 0},      {"NLP", 0},       {"LLS", 0},        {"SLPO", 0},      {"SLPN", 0},
      {"SLPT", 0},     {"STLP", 0},      {"SNLP", 0},       {"PS2", 2},       {"PS2O", 2},
      {"VPPL", 0},     {"VPLSL", 0},     {"PS3", 2},        {"VPSPL", 0},     {"VPSPLA", 0},
      {"VMF", 2},      {"VFPL", 0},      {"FS", 2},         {"LSDF", 4},      {"VFLSL", 0},
      {"SEL", 1},      {"VSFC", 2},      {"VFSPL", 0},      {"VFSPLA", 0},    {"IAD", 4},
      {"PSS1", 2},     {"PSS2", 2},      {"PSS2O", 2},      {"VSF", 2},       {"PSDC", 2},
      {"EP", 0},       {"VRL", 2},       {"IML", 0},        {"VDCF", 2},      {"VPCF", 2},
      {"VDCD", 0},     {"VDCC", 0},      {"VLYCD", 0},      {"VLYCC", 0},     {"DPIP", 2},
      {"SAL", 2},      {"VMFS", 2},      {"VSFCS", 2},      {"EAa78", 0},     {"Aa78", 0},
      {"SAR1", 6},     {"SAR2", 6},      {"SRF", 4},        {"VSSF", 2},      {"VRLS", 2},
      {"OP", 0},       {"LEL", 0},       {"ABE", 0},        {"LSS1", 2},      {"LSS2", 2},
      {"LSS3", 2},     {"SAP1", 0},      {"SAP2", 0},       {"SAP3", 0},      {"SAPT", 0},
      {"BERF", 4},     {"LSP", 0},       {"NLSP", 0},       {"NLSPP", 0},     {"VPSL", 0},
      {"VPSPLS", 0},   {"VFSL", 0},      {"VFCSL", 0},      {"IMSL", 0},      {"LostSERPS", 2},
      {"STVCLP", 0},   {"STVSLP", 0},    {"ASVPSL", 0},     {"ASVPSPLS", 0},  {"ASVFSL", 0},
      {"ASVFCSL", 0},  {"CIVPSPL", 0},   {"CIVPSPLA", 0},   {"CINLSPP", 0},   {"CIVPSL", 0},
      {"CIVFSL", 0},   {"CIVFSPL", 0},   {"CIVFSPLA", 0},   {"CILYNLSPP", 0}, {"CIIMSL", 0},
      {"CIANLSPP", 0}, {"CIASVPSL", 0},  {"CIASVPSPLS", 0}, {"CIASVFSL", 0},  {"CIASVFCSL", 0},
      {"SBP", 0},      {"IMBL", 0},      {"SBPD", 0},       {"VDCSF", 2},     {"VPCSF", 2},
      {"VDCSD", 0},    {"VDCSC", 0},     {"VLYCSD", 0},     {"VLYCSC", 0},
  };
  // 12.3456785 tells every number of places apart: 12, 12.3, 12.35,
  // 12.3457 and, a half at 6 places, 12.345678.
  const double written = 12.3456785;
  for (const auto& r : rules) {
    TestPeer::write(engine, r.name, written);
    EXPECT_EQ(engine.getProperty(r.name), Variant(roundTo(written, r.places)))
        << r.name << " at " << r.places << " places";
  }
  for (const char* name : {"MCIS", "Pre90T", "Offset", "SOffset"}) {
    TestPeer::write(engine, name, true);
    EXPECT_EQ(engine.getProperty(name), Variant(true)) << name;
  }
  for (const char* name : {"ESDoD", "EDoJOE", "EDoLOE"}) {
    TestPeer::write(engine, name, ymd(2031, 2, 28));
    EXPECT_EQ(engine.getProperty(name), Variant(ymd(2031, 2, 28))) << name;
    TestPeer::write(engine, name, Date());
    EXPECT_EQ(engine.getProperty(name), Variant(Date())) << name;
  }
}

// Only SPAdj may be written by a client, under the same rule.
TEST_F(PCalcCalcValues, AClientMayWriteSPAdjAndNoOtherValue) {
  engine.setSPAdj(0.123456);
  EXPECT_EQ(engine.SPAdj(), 0.1235);
  engine.setProperty("spadj", 0.98765);
  EXPECT_EQ(engine.getProperty("SPADJ"), Variant(0.9876));
  for (const char* name : {"APOD", "DLSPC", "YSPCP", "MCIS", "SAR1"})
    EXPECT_EQ(raisedBy([&] { engine.setProperty(name, 1.0); }).number, err::NoSuchMember) << name;
}

// Writing DLSPC also gives its year and the share of that year left up to
// the calculation date: 1 Jul to 31 Dec 2001, both included, is 184 days
// of 365.
TEST_F(PCalcCalcValues, DLSPCSetsItsYearAndTheShareOfItLeft) {
  TestPeer::setDoC(engine, ymd(2005, 1, 1));
  TestPeer::write(engine, "DLSPC", ymd(2001, 7, 1));
  EXPECT_EQ(engine.DLSPC(), ymd(2001, 7, 1));
  EXPECT_EQ(engine.getProperty("YoDLSPC"), Variant(int16_t{2001}));
  EXPECT_EQ(engine.getProperty("YSPCP"), Variant(0.5041));

  // In the year of the calculation date the share ends there: 1 Jul to
  // 30 Sep 2005 is 92 days, over 273, the day of the year of 30 Sep.
  TestPeer::setDoC(engine, ymd(2005, 9, 30));
  TestPeer::write(engine, "DLSPC", ymd(2005, 7, 1));
  EXPECT_EQ(engine.YSPCP(), 0.337);
  // After the calculation date nothing is left.
  TestPeer::write(engine, "DLSPC", ymd(2006, 1, 1));
  EXPECT_EQ(engine.YoDLSPC(), 2006);
  EXPECT_EQ(engine.YSPCP(), 0.0);
}

TEST_F(PCalcCalcValues, NoDLSPCNeedsNoCalculationDate) {
  TestPeer::setDoC(engine, ymd(2005, 1, 1));
  TestPeer::write(engine, "DLSPC", ymd(2001, 7, 1));
  engine.Reset();
  TestPeer::write(engine, "DLSPC", Date());
  EXPECT_EQ(engine.DLSPC(), Date());
  EXPECT_EQ(engine.YoDLSPC(), 0);
  EXPECT_EQ(engine.YSPCP(), 0.0);
}

// Without a calculation date the share cannot be worked out: the write
// fails with 380 and leaves the date, its year and its share as they were,
// so no half-written date can be read.
TEST_F(PCalcCalcValues, DLSPCWithoutACalculationDateFailsAndChangesNothing) {
  EXPECT_EQ(engine.DLSPC(), ymd(2024, 5, 17));  // as the clear leaves it
  EXPECT_EQ(raisedBy([&] { TestPeer::write(engine, "DLSPC", ymd(2001, 7, 1)); }).number,
            err::InvalidPropertyValue);
  EXPECT_EQ(engine.DLSPC(), ymd(2024, 5, 17));
  EXPECT_EQ(engine.YoDLSPC(), 0);
  EXPECT_EQ(engine.YSPCP(), 0.0);
}

}  // namespace
}  // namespace pc::engine
