// clsPension: the miner's MPS service split into the scheme's four
// periods, its two enhancements and the post-1975 totals. Every boundary
// is a model parameter. Each value is stored (2 places) before the next
// one reads it.
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/mps/clsPension.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

void clsPension::CalcServicePeriods() {
  trapped(errorSourceOf("CalcServicePeriods"), [&] {
    const clsModelParms& parm = modelParm();
    const clsPenUtil& util = penUtil();
    const Date entry = parent().DoEM();
    const Date leaving = DoL();
    // Years of service between two dates, less the strike this
    // calculation takes out.
    const auto service = [&](Date from, Date to) {
      return util.StrikeAdjustedPeriod(from, to, Strike(), StrikeStart(), StrikeEnd());
    };
    // The service within a period; none when they share no day.
    const auto serviceWithin = [&](Date start, Date end, bool& applies) {
      Date from, to;
      applies = util.PeriodOverlap(entry, leaving, start, end, from, to) != 0;
      return applies ? service(from, to) : 0.0;
    };
    bool applies;

    applies = entry <= parm.SERVICEPERIOD1END();
    setS1Applies(applies);
    setS1(applies ? service(entry, util.EarlierOf(leaving, parm.SERVICEPERIOD1END())) : 0.0);

    const double s2 = serviceWithin(parm.SERVICEPERIOD2START(), parm.SERVICEPERIOD2END(), applies);
    setS2Applies(applies);
    setS2(s2);
    const double s3 = serviceWithin(parm.SERVICEPERIOD3START(), parm.SERVICEPERIOD3END(), applies);
    setS3Applies(applies);
    setS3(s3);

    applies = parm.SERVICEPERIOD4START() <= leaving;
    setS4Applies(applies);
    setS4(applies ? service(util.LaterOf(entry, parm.SERVICEPERIOD4START()), leaving) : 0.0);

    // The enhancements count post-1975 service up to their key dates; the
    // second includes the first.
    const Date post75 = util.LaterOf(entry, parm.SPPSHOULDER());
    applies = util.DateInPeriod(parm.ENHANCE1DATE(), entry, leaving);
    setS5Applies(applies);
    setS5(applies ? service(post75, util.EarlierOf(leaving, parm.ENHANCE1DATE())) : 0.0);
    setS6(applies ? parm.S6MULTIPLIER() * S5() : 0.0);

    applies = util.DateInPeriod(parm.ENHANCE2DATE(), entry, leaving);
    setS7Applies(applies);
    setS7(applies ? service(post75, util.EarlierOf(leaving, parm.ENHANCE2DATE())) + S6() : 0.0);
    setS8(applies ? parm.S8MULTIPLIER() * S7() : 0.0);

    applies = leaving >= parm.SPPSHOULDER();
    setS9Applies(applies);
    setS9(applies ? util.MinOfDouble(40, S4() + S6() + S8()) : 0.0);

    Date from, to;
    applies = util.PeriodOverlap(parm.SPPSHOULDER(), parm.SERVICESHOULDER1(), entry, leaving, from,
                                 to) != 0;
    setS10Applies(applies);
    setS10(applies ? service(post75, util.EarlierOf(leaving, parm.SERVICESHOULDER1())) : 0.0);
  });
}

}  // namespace pc::engine
