/* The grammar of rule expression texts. CFEParser scans; the actions build
   the tree and keep every partial tree in the parser's node list, so that a
   failed parse can free them all. */

%code requires {
#include "fuzzy/expressions/fe_parser.h"
}

%code {
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/expressions/ling_expr.h"

static int fe_lex(FE_STYPE* lval, CFEParser* parser);
static void fe_error(CFEParser* parser, const char* message);
}

%define api.prefix {fe_}
%define api.pure full
%define api.token.prefix {TOK_}
%parse-param {CFEParser* parser}
%lex-param {CFEParser* parser}
%expect 0

%union {
    int ival;
    double dval;
    ELingExpr* expr;
}

%token <ival> OR 258 AND 259
%token <dval> NUMBER 260
%token <ival> ML 261 RO 262 QR 263 VR 264 EX 265 SI 266 VE 267 RA 268 ABOUT 269 NOT 270
%token <ival> SM 271 BI 272 ME 273 USERTERM 274 UNDEF 275 IGNOR 276 ZE 277

%left OR
%left AND

%type <expr> lexpr special compound primary sbterm meterm zeterm fuzzynum
%type <ival> sign hedge_sb hedge_me hedge_ze

%%

input
    : lexpr {
          if (!parser->isLinguistic()) {
              parser->parseError("Linguistic expression is allowed only in linguistic variable.");
              YYABORT;
          }
          parser->m_result = $1;
      }
    | NUMBER {
          if (!parser->isSingleton()) {
              parser->parseError("Singleton is allowed only in singleton variable.");
              YYABORT;
          }
          parser->m_result = parser->keep(new ESingletonExpr($1));
      }
    ;

lexpr
    : special
    | compound
    ;

special
    : UNDEF { $$ = parser->keep(new EUndefExpr); }
    | IGNOR { $$ = parser->keep(new EIgnorExpr); }
    ;

compound
    : primary
    | compound OR compound { $$ = parser->join($1, $2, $3); }
    | compound AND compound { $$ = parser->join($1, $2, $3); }
    | '(' compound ')' {
          $2->m_parenthesised = true;
          $$ = $2;
      }
    ;

primary
    : sbterm
    | meterm
    | zeterm
    | sign sbterm { static_cast<EModifTerm*>($2)->m_sign = static_cast<TSign>($1); $$ = $2; }
    | sign meterm { static_cast<EModifTerm*>($2)->m_sign = static_cast<TSign>($1); $$ = $2; }
    | sign zeterm { static_cast<EModifTerm*>($2)->m_sign = static_cast<TSign>($1); $$ = $2; }
    | fuzzynum
    | USERTERM {
          $$ = parser->keep(new EUserTerm(parser->m_basic, $1));
          parser->m_lastReduced = 2;
      }
    ;

sign
    : '+' { $$ = SIGN_POS; }
    | '-' {
          if (parser->m_basic && !parser->m_basic->m_symmetric) {
              parser->parseError("Not allowed sign");
              parser->m_status = CFEParser::STATUS_SIGN;
              YYABORT;
          }
          $$ = SIGN_NEG;
      }
    ;

sbterm
    : hedge_sb SM {
          $$ = parser->keep(new EFuzzyTerm(parser->m_basic, static_cast<TModifIndex>($1), TERM_SMALL));
          parser->m_lastReduced = 1;
      }
    | hedge_sb BI {
          $$ = parser->keep(new EFuzzyTerm(parser->m_basic, static_cast<TModifIndex>($1), TERM_BIG));
          parser->m_lastReduced = 1;
      }
    ;

meterm
    : hedge_me ME {
          $$ = parser->keep(new EFuzzyTerm(parser->m_basic, static_cast<TModifIndex>($1), TERM_MEDIUM));
          parser->m_lastReduced = 1;
      }
    ;

zeterm
    : hedge_ze ZE { $$ = parser->keep(new EZeroTerm(static_cast<TModifIndex>($1))); }
    ;

fuzzynum
    : ABOUT NUMBER { $$ = parser->keep(new EFuzzyNumber(parser->m_basic, MOD_ABOUT, $2)); }
    ;

hedge_sb
    : %empty { $$ = MOD_NONE; }
    | EX { $$ = parser->hedgeRead($1); }
    | SI { $$ = parser->hedgeRead($1); }
    | VE { $$ = parser->hedgeRead($1); }
    | RA { $$ = parser->hedgeRead($1); }
    | ML { $$ = parser->hedgeRead($1); }
    | RO { $$ = parser->hedgeRead($1); }
    | QR { $$ = parser->hedgeRead($1); }
    | VR { $$ = parser->hedgeRead($1); }
    | NOT { $$ = parser->hedgeRead($1); }
    ;

hedge_me
    : %empty { $$ = MOD_NONE; }
    | ML { $$ = $1; }
    | RO { $$ = $1; }
    | QR { $$ = $1; }
    | VR { $$ = $1; }
    | NOT { $$ = $1; }
    ;

hedge_ze
    : %empty { $$ = MOD_NONE; }
    | RO { $$ = parser->hedgeRead($1); }
    | NOT { $$ = parser->hedgeRead($1); }
    ;

%%

static int fe_lex(FE_STYPE* lval, CFEParser* parser)
{
    const int token = parser->scan();
    if (token == CFEParser::NUMBER)
        lval->dval = parser->m_lval.dval;
    else
        lval->ival = parser->m_lval.ival;
    return token;
}

static void fe_error(CFEParser* parser, const char* message)
{
    parser->parseError(message);
}

int feRunParser(CFEParser* parser) { return fe_parse(parser); }
