-- Reference rows every new database starts with.
INSERT INTO moneyType (id_moneyType, name_moneyType) VALUES
    (1, 'سند قبض'),
    (2, 'سند صرف'),
    (3, 'قيد يومية');

-- Nature: 1 debit-natured, 2 credit-natured. Statement: 1 income statement, 2 balance sheet.
-- Each income-statement code is named for the place its line takes there, so an
-- account's natural balance moves the statement the way its name says.
INSERT INTO HesabatType (no_HesabatType, name_HesabatType, no01_HesabatType, no02_HesabatType) VALUES
    (1,  'الأصول الثابتة', 1, 2),
    (2,  'العملاء', 1, 2),
    (3,  'الموردون', 2, 2),
    (4,  'المخزون', 1, 2),
    (5,  'الموظفون', 1, 2),
    (6,  'الصناديق', 1, 2),
    (7,  'البنوك', 1, 2),
    (8,  'المبيعات', 2, 1),
    (9,  'مردودات المبيعات', 1, 1),
    (10, 'الخصم المسموح به', 1, 1),
    (11, 'بضاعة أول المدة', 1, 1),
    (12, 'المشتريات', 1, 1),
    (13, 'مردودات المشتريات', 2, 1),
    (14, 'الخصم المكتسب', 2, 1),
    (15, 'تخفيضات أخرى على التكلفة 1', 2, 1),
    (16, 'تخفيضات أخرى على التكلفة 2', 2, 1),
    (17, 'تخفيضات أخرى على التكلفة 3', 2, 1),
    (18, 'الإيجارات', 1, 1),
    (19, 'الرواتب والأجور', 1, 1),
    (20, 'الكهرباء والمياه', 1, 1),
    (21, 'الهاتف والانترنت', 1, 1),
    (22, 'مصاريف النقل', 1, 1),
    (23, 'مصاريف الصيانة', 1, 1),
    (24, 'فروقات أسعار الصرف', 1, 1),
    (25, 'مصاريف أخرى', 1, 1),
    (26, 'إيرادات أخرى', 2, 1),
    (27, 'رأس المال', 2, 2),
    (28, 'الدائنون', 2, 2),
    (29, 'جاري الشركاء', 2, 2),
    (30, 'بضاعة آخر المدة', 2, 1);

INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) VALUES
    (1, 'العملة المحلية', 1, 'محلي');

INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat, tel_hesabat, code_hesabat) VALUES
    (60001, 'الصندوق الرئيسي', 6, '', ''),
    (240001, 'فارق سعر الصرف', 24, '', '');

-- Settings rows. Passwords (1101-1103, 4001, 9009) are set by the installer.
INSERT INTO stng (no_stng, name_stng, s1, s2, s3, s4, s5) VALUES
    (1001, '0', 0, 0, 0, 0, NULL),
    (1002, '', 0, 0, 0, 0, NULL),
    (1003, '', 0, 0, 0, 0, NULL),
    (1101, '', 0, 0, 0, 0, ''),
    (1102, '', 0, 0, 0, 0, ''),
    (1103, '', 0, 0, 0, 0, ''),
    (2001, '16777215', 0, 0, 0, 0, NULL),
    (2002, '16777215', 0, 0, 0, 0, NULL),
    (2003, '8388736', 0, 0, 0, 0, NULL),
    (2004, '12582912', 0, 0, 0, 0, NULL),
    (2005, '16116465', 0, 0, 0, 0, NULL),
    (3001, 'قيد يومية', 240001, 0, 0, 0, NULL),
    (4001, '', 0, 0, 0, 0, NULL),
    (9002, '', 0, 0, 0, 1, NULL),
    (9003, '', 0, 0, 0, 0, NULL),
    (9009, '', 0, 0, 0, 0, NULL);
