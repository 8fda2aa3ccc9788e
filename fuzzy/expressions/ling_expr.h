#pragma once

#include <string>

#include "fuzzy/descriptions/ling_vocabulary.h"

class CBasicSettings;
class CLingTerm;

// The tree of a parsed expression. Nodes are heap objects; a tree is owned
// through its root, and a binary node owns both operands.
class ELingExpr {
public:
    ELingExpr() : m_kind(0), m_parenthesised(false), m_settings(nullptr) { }
    virtual ~ELingExpr() = default;
    ELingExpr(const ELingExpr&) = delete;
    ELingExpr& operator=(const ELingExpr&) = delete;

    // True when other is this very node.
    virtual bool compare(ELingExpr* other) const { return other == this; }
    // The node's text; the base's is empty.
    virtual std::string print() const { return std::string(); }
    // Fills the classification of this node into t; the base changes nothing.
    virtual void toLingTerm(CLingTerm& t) const;
    // 1, or throws a new ESyntax when the node does not fit its
    // description's context.
    virtual int check();
    // Values of singletons and fuzzy numbers: mapped from [c, d] onto
    // [a, b], clamped into [lo, hi], tested against [lo, hi].
    virtual void changeContext(double a, double b, double c, double d);
    virtual void boundToContext(double lo, double hi);
    virtual bool isInContext(double lo, double hi) const;

    int m_kind;
    bool m_parenthesised;
    CBasicSettings* m_settings; // not owned; set by the terms that need it
};

class ESingletonExpr : public ELingExpr {
public:
    explicit ESingletonExpr(double value);
    std::string print() const override;
    void changeContext(double a, double b, double c, double d) override;
    void boundToContext(double lo, double hi) override;
    bool isInContext(double lo, double hi) const override;

    double m_value;
};

class ESpecialExpr : public ELingExpr {
public:
    ESpecialExpr();
};

class EUndefExpr : public ESpecialExpr {
public:
    EUndefExpr();
    std::string print() const override;
    void toLingTerm(CLingTerm& t) const override;
};

class EIgnorExpr : public ESpecialExpr {
public:
    EIgnorExpr();
    std::string print() const override;
    void toLingTerm(CLingTerm& t) const override;
};

class EFuzzyExpr : public ELingExpr {
public:
    EFuzzyExpr();
};

class ETerm : public EFuzzyExpr {
public:
    ETerm();
};

class EUserTerm : public ETerm {
public:
    EUserTerm(CBasicSettings* settings, int index);
    std::string print() const override;
    void toLingTerm(CLingTerm& t) const override;

    int m_index;
};

// A term with a hedge (MOD_NONE for none) and a sign.
class EModifTerm : public ETerm {
public:
    EModifTerm(TModifIndex modifier, TSign sign);
    // "about ", "no ", the hedge's full name and a blank, or nothing.
    std::string hedgeText() const;

    TModifIndex m_modifier;
    TSign m_sign;
};

class EFuzzyTerm : public EModifTerm {
public:
    EFuzzyTerm(CBasicSettings* settings, TSign sign, TModifIndex modifier, TTermIndex term);
    EFuzzyTerm(CBasicSettings* settings, TModifIndex modifier, TTermIndex term);
    std::string print() const override;
    void toLingTerm(CLingTerm& t) const override;
    // Throws for sign -1 on a context whose lower bound is 0 or more.
    int check() override;

    TTermIndex m_term;
};

class EFuzzyNumber : public EModifTerm {
public:
    EFuzzyNumber(CBasicSettings* settings, TModifIndex modifier, double value);
    std::string print() const override;
    void toLingTerm(CLingTerm& t) const override;
    // Throws for a value outside the context.
    int check() override;
    void changeContext(double a, double b, double c, double d) override;
    void boundToContext(double lo, double hi) override;
    bool isInContext(double lo, double hi) const override;

    double m_value;
};

class EZeroTerm : public EModifTerm {
public:
    explicit EZeroTerm(TModifIndex modifier);
    std::string print() const override;
    void toLingTerm(CLingTerm& t) const override;
};

class EBinaryExpr : public EFuzzyExpr {
public:
    // Adopts both operands.
    EBinaryExpr(ELingExpr* left, TOpIndex op, ELingExpr* right);
    // Deletes the operands without recursing, so deep trees are safe.
    ~EBinaryExpr() override;
    std::string print() const override;
    void toLingTerm(CLingTerm& t) const override;

    ELingExpr* m_left;
    TOpIndex m_op;
    ELingExpr* m_right;
};
