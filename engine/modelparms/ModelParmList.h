#pragma once
#include "engine/modelparms/ModelParmRules.h"
// The members of clsModelParms in interface order, one line each:
//   X(name, kind, rule, access, initial, meaning)
// (engine/core/MemberList.h explains the columns). A parameter the pension
// data give is Required: settable by name, and reading it before it was
// given raises ParameterNotSet (601). Two have a built-in default instead,
// which their getters give while the data give none; the rest are worked
// out or built in, and read only.
#define PC_MODEL_PARMS(X)                                                                          \
  X(BCSSSPRE90TDATE, Date, Required, Public, keep,                                                 \
    "key date for a pre-1990 transfer from MPS to BCSSS")                                          \
  X(BCSSSENHANCE1DATE, Date, Required, Public, keep,                                               \
    "key date of the first BCSSS service enhancement")                                             \
  X(BCSSSENHANCE2DATE, Date, Required, Public, keep,                                               \
    "key date of the second BCSSS service enhancement")                                            \
  X(BCSSSENHANCE3DATE, Date, Required, Public, keep,                                               \
    "key date of the third BCSSS service enhancement")                                             \
  X(BCSSSBONUS1DATE, Date, Required, Public, keep, "date that decides whether PIF5 applies")       \
  X(BCSSSBONUS2DATE, Date, Required, Public, keep, "date that decides whether PIF6 applies")       \
  X(BCSSSBONUS3DATE, Date, Required, Public, keep,                                                 \
    "date that decided whether PIF7 applied; no longer used")                                      \
  X(BCSSSBONUS4DATE, Date, Required, Public, keep, "a further bonus date; no longer used")         \
  X(BCSSSERDATE, Date, Required, Public, keep,                                                     \
    "shoulder date of the BCSSS enhancement for redundancy")                                       \
  X(SERVICEPERIOD1END, Date, Required, Public, keep,                                               \
    "end of the first partitioned MPS service period")                                             \
  X(SERVICEPERIOD2START, Date, Required, Public, keep,                                             \
    "start of the second partitioned MPS service period")                                          \
  X(SERVICEPERIOD2END, Date, Required, Public, keep,                                               \
    "end of the second partitioned MPS service period")                                            \
  X(SERVICEPERIOD3START, Date, Required, Public, keep,                                             \
    "start of the third partitioned MPS service period")                                           \
  X(SERVICEPERIOD3END, Date, Required, Public, keep,                                               \
    "end of the third partitioned MPS service period")                                             \
  X(SERVICEPERIOD4START, Date, Required, Public, keep,                                             \
    "start of the fourth partitioned MPS service period")                                          \
  X(SERVICESHOULDER1, Date, Required, Public, keep,                                                \
    "service shoulder date of the MPS calculation")                                                \
  X(SPPSHOULDER, Date, Required, Public, keep,                                                     \
    "service-period shoulder of MPS (service before and after 1975)")                              \
  X(ENHANCE1DATE, Date, Required, Public, keep, "key date of MPS service enhancement 1")           \
  X(ENHANCE2DATE, Date, Required, Public, keep, "key date of MPS service enhancement 2")           \
  X(PI1DATE, Date, Required, Public, keep, "key date of MPS payment increase 1")                   \
  X(DEF_STRIKESTART, Date, Required, Public, keep, "default start of the 1984 strike")             \
  X(DEF_STRIKEEND, Date, Required, Public, keep, "default end of the 1984 strike")                 \
  X(DI1YEAR, Integer, Required, Public, keep, "key year of MPS deferred increase 1")               \
  X(DI2YEAR, Integer, Required, Public, keep, "key year of MPS deferred increase 2")               \
  X(DI3YEAR, Integer, Required, Public, keep, "key year of MPS deferred increase 3")               \
  X(DEF_STRIKE, Boolean, Required, Public, keep,                                                   \
    "default answer to whether the miner was on strike")                                           \
  X(DEF_CLAIMANTISMALE, Boolean, Required, Public, keep, "default for the miner being male")       \
  X(VERSION, Text, Required, Public, keep, "version of the data; must convert to a number")        \
  X(DISCOUNTRATE, Double, Required, Public, keep, "discount rate of the Ogden calculations")       \
  X(P1MULTIPLIER, Double, Required, Public, keep, "multiplier for P1 of the MPS pension")          \
  X(P2MULTIPLIER, Double, Required, Public, keep, "multiplier for P2 of the MPS pension")          \
  X(P3MULTIPLIER, Double, Required, Public, keep, "multiplier for P3 of the MPS pension")          \
  X(S6MULTIPLIER, Double, Required, Public, keep, "multiplier for S6 of the MPS calculation")      \
  X(S8MULTIPLIER, Double, Required, Public, keep, "multiplier for S8 of the MPS calculation")      \
  X(AVGTAXRATE, Double, Required, Public, keep, "average tax rate, as a percentage")               \
  X(IMLMULTIPLIER, Double, Required, Public, keep, "impaired mortality loss multiplier")           \
  X(SERPSSTARTDATE, Date, Required, Public, keep, "date SERPS starts")                             \
  X(SERPSSHOULDER, Date, Required, Public, keep, "date of the change in SERPS")                    \
  X(SERPSSHOULDER2, Date, Required, Public, keep,                                                  \
    "second SERPS shoulder date (introduction of S2P)")                                            \
  X(PRE75SPOUSEPART, Double, Required, Public, keep,                                               \
    "share of the MPS pension that a spouse receives for service before 1975")                     \
  X(POST75SPOUSEPART, Double, Required, Public, keep,                                              \
    "share of the MPS pension that a spouse receives for service after 1975")                      \
  X(DECEASEDSHOULDER, Date, Required, Public, keep,                                                \
    "date that decides whether the pre-1983 death part applies")                                   \
  X(MAXEDOL, Date, Required, Public, keep, "latest allowed expected date of leaving")              \
  X(INTEREST, Double, Required, Public, keep, "interest rate added up to the date of calculation") \
  X(INTERESTSCOTLAND, Double, Required, Public, keep, "the same for Scotland")                     \
  X(BASEDATE, Date, Required, Public, keep,                                                        \
    "base date; the day after it starts the period of the current court interest rate")            \
  X(AVGSPOUSEAGEDIFF, Double, Required, Public, keep,                                              \
    "estimated age difference of married couples")                                                 \
  X(STATEPENSIONAGE, Integer, Required, Public, keep, "state pension age")                         \
  X(OGDENLIST, Text, Required, Public, keep,                                                       \
    "the Ogden life-expectancy tables available, separated by ':")                                 \
  X(MINDOE, Date, Required, Public, keep, "first date of MPS")                                     \
  X(MINDOEB, Date, Required, Public, keep, "first date of BCSSS")                                  \
  X(CURRENTOGDENVER, Text, Required, Public, keep, "the Ogden table version the calculation uses") \
  X(MAXAGE, Integer, Required, Public, keep, "greatest age anybody is expected to reach")          \
  X(BCSSSGRADE, Text, Required, Public, keep, "the grade that marks BCSSS service")                \
  X(BCSSSTRANGRADE, Text, Required, Public, keep,                                                  \
    "the grade used for MPS service at a transfer to BCSSS")                                       \
  X(BCSSSTRANMULT, Double, Required, Public, keep, "multiplier of the MPS-to-BCSSS transfer")      \
  X(BCSSSTRANDIV, Double, Required, Public, keep, "divisor of the MPS-to-BCSSS transfer")          \
  X(BCSSSLSMULT, Double, Required, Public, keep, "BCSSS lump-sum multiplier")                      \
  X(BCSSSARRAYSTART, Integer, Required, Public, keep,                                              \
    "first year of the loss arrays; no longer used")                                               \
  X(BCSSSRLPFDATE1, Date, Required, Public, keep,                                                  \
    "first date for working out the date pension loss commenced (BCSSS)")                          \
  X(BCSSSRLPFDATE2, Date, Required, Public, keep, "second such date")                              \
  X(BCSSSRLPFDATE3, Date, Required, Public, keep, "third such date")                               \
  X(SPLIST, Text, Required, Public, keep,                                                          \
    "the allowed proportions of outside work, separated by ':")                                    \
  X(MINBIRTHDATE, Date, Required, Public, keep, "earliest allowed date of birth")                  \
  X(MAXBIRTHDATE, Date, Required, Public, keep, "latest allowed date of birth")                    \
  X(MINDEATHDATE, Date, Required, Public, keep, "earliest allowed date of death")                  \
  X(MINDEATHAGE, Integer, Required, Public, keep, "least age at the date of death")                \
  X(MINMPSAGE, Integer, Required, Public, keep, "least age at entry to MPS")                       \
  X(MINBCSSSAGE, Integer, Required, Public, keep, "least age at entry to BCSSS")                   \
  X(MINSERPSAGE, Integer, Required, Public, keep, "least age at entry to SERPS service")           \
  X(MAXSPOUSEAGEDIFF, Integer, Required, Public, keep,                                             \
    "greatest number of years between the spouse's age and the miner's")                           \
  X(MINSPOUSEAGE, Integer, Required, Public, keep, "least age of a spouse")                        \
  X(BCSSSRFLSHOULDER, Date, Required, Public, keep,                                                \
    "BCSSS shoulder date for the reason for leaving")                                              \
  X(SUPPORTEMAIL, Text, Required, Public, keep, "support e-mail address")                          \
  X(SUPPORTURL, Text, Required, Public, keep, "address of the support page")                       \
  X(BCSSSLUMPSUMDATE, Date, Required, Public, keep,                                                \
    "date from which the BCSSS lump-sum problem arises")                                           \
  X(MPSLUMPSUMDATE, Date, Required, Public, keep,                                                  \
    "date from which the MPS lump-sum problem arises")                                             \
  X(LUMPSUMCHECK, Boolean, Required, Public, keep, "whether to warn about negative lump sums")     \
  X(NRDIHRDATE1, Date, Required, Public, keep,                                                     \
    "first BCSSS shoulder date of the normal retirement date for ill-health retirement")           \
  X(NRDIHRDATE2, Date, Required, Public, keep, "second such date")                                 \
  X(S2PWARNING, Boolean, Required, Public, keep, "whether the S2P warning is given")               \
  X(MPSLIVE, Boolean, Required, Public, keep,                                                      \
    "whether MPS cases of living claimants may be calculated")                                     \
  X(MPSDECEASED, Boolean, Required, Public, keep,                                                  \
    "whether MPS cases of deceased claimants may be calculated")                                   \
  X(BCSSSLIVE, Boolean, Required, Public, keep,                                                    \
    "whether BCSSS cases of living claimants may be calculated")                                   \
  X(BCSSSDECEASED, Boolean, Required, Public, keep,                                                \
    "whether BCSSS cases of deceased claimants may be calculated")                                 \
  X(VERSIONDATE, Date, Required, Public, keep, "date of this version of the data")                 \
  X(FULLVERSION, Variant, Unchanged, Computed, keep, "version number and date")                    \
  X(MPSSPOUSEAPPROX, Boolean, Required, Public, keep,                                              \
    "whether the MPS spouse's proportion is taken as 2/3 throughout")                              \
  X(NEXTDATADATE, Date, Required, Public, keep, "expected date of the next version of the data")   \
  X(SPOUSEDODASSUME, Boolean, Required, Public, keep,                                              \
    "whether the spouse's date of death is estimated")                                             \
  X(BCSSSGRADES, Text, Required, Public, keep, "the grades allowed for BCSSS service")             \
  X(EXPECTSTRIKETEXT, Text, Required, OwnGetPublic, keep,                                          \
    "question put to the user about strike participation in the expected case")                    \
  X(SUPPORTDATAURL, Text, Required, OwnGetPublic, keep,                                            \
    "address of the support page that lists data versions; has a built-in default")                \
  X(S2PDATE, Date, Required, Public, keep, "key date of the introduction of S2P")                  \
  X(EDODBLOCK, Boolean, Required, Public, keep,                                                    \
    "whether the validation refuses a case in which the claimant was expected to die before the "  \
    "date of retirement")                                                                          \
  X(DEFAULTLASTEMPLOYER, Integer, Required, Public, keep,                                          \
    "default last employer of a new case (a LastEmployerOptions value)")                           \
  X(CMCPSDI1DATE, Date, Unchanged, Computed, keep,                                                 \
    "31 December 1985: CMCPS deferred-increase key date 1")                                        \
  X(CMCPSDI2DATE, Date, Unchanged, Computed, keep,                                                 \
    "31 December 1988: CMCPS deferred-increase key date 2")                                        \
  X(CMCPSDI3DATE, Date, Unchanged, Computed, keep,                                                 \
    "31 December 1994: CMCPS deferred-increase key date 3")                                        \
  X(CMCPSSERVICEPERIOD4START, Date, Unchanged, Computed, keep,                                     \
    "6 April 1978: start of CMCPS service period 4")                                               \
  X(CMCPSSERVICEPERIOD10END, Date, Unchanged, Computed, keep,                                      \
    "31 December 1984: end of CMCPS service period 10")                                            \
  X(CMCPSENHANCE1DATE, Date, Unchanged, Computed, keep,                                            \
    "31 December 1985: CMCPS enhancement key date 1")                                              \
  X(CMCPSENHANCE2DATE, Date, Unchanged, Computed, keep,                                            \
    "31 December 1988: CMCPS enhancement key date 2")                                              \
  X(CMCPSENHANCE3DATE, Date, Unchanged, Computed, keep,                                            \
    "31 December 1994: CMCPS enhancement key date 3")
